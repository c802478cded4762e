// Any bytes read as a score table give a table that writes back to the same table.
#include "frontend/score_tables.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ScoreTableRecords table = DecodeScoreTable({data, size});
    const std::vector<u8> written = EncodeScoreTable(table);
    if (written.size() != ScoreTableBytes || !(DecodeScoreTable(written) == table)) std::abort();
    return 0;
}
