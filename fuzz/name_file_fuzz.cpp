// Any bytes read as the name file give names that write back to the same names.
#include "frontend/name_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const NameFileNames names = DecodeNameFile({data, size});
    const NameFileNames again = DecodeNameFile(EncodeNameFile(names));
    if (!(again.PlayerName == names.PlayerName && again.AgencyName == names.AgencyName)) std::abort();
    return 0;
}
