/*
 * Looks a country up among fixed bank names and, when it is not listed, builds a name from the
 * country's record.
 */
#include "core/countries.h"

#include <string>

namespace {

struct BankName {
    u8 country;
    const char* name;
};
const BankName fixedBankNames[] = {
    {1, "Norges Bank"},
    {2, "Sveriges Riksbank"},
    {4, "Danmarks Nationalbank"},
    {5, "Banque de France"},
    {6, "Deutsche Bundesbank"},
    {7, "Banque Nationale de Belgique"},
    {8, "De Nederlandsche Bank"},
    {9, "Bank of England"},
    {10, "Central Bank of Ireland"},
    {11, "Banco de Espana"},
    {12, "Banco de Portugal"},
    {13, "Banca d Italia"},
    {19, "Oesterreichische Nationalbank"},
    {20, "Schweizerische Nationalbank"},
};

} // namespace

ShortString<50> GetCentralBankName(u8 country) {
    for (const BankName& bank : fixedBankNames)
        if (bank.country == country) return ShortString<50>(bank.name);
    std::string name = "Central Bank of ";
    // Country 3 has no fixed entry and gets its record's name here; a code outside the Countries
    // bounds leaves the bare prefix.
    if (Countries.Contains(country)) name += Countries[country].Name.View();
    return ShortString<50>(name);
}
