/*
 * Shows five developer lists side by side, filled from one ServiceLists result so that they come
 * from the same call. Activating the form replaces their contents.
 */
#include "campaign/windows/service_window.h"

#include "campaign/developer_reports.h"

#include <string>
#include <vector>

TF2_SERVIS* F2_SERVIS = nullptr;

namespace {
void Fill(ListBox& list, const std::vector<std::string>& items) {
    list.Clear();
    for (const std::string& item : items) list.AddItem(item);
}
} // namespace

TF2_SERVIS::TF2_SERVIS()
    : Form({"TF2_SERVIS", "F2_SERVIS", FormKind::Plain, 640, 480}), ListBox1(*this), ListBox2(*this),
      ListBox3(*this), ListBox4(*this), ListBox5(*this) {
    // Columns are 122 wide and start 127 apart, at 4, 131, 258, 385 and 512; the last ends at 634
    // of 640.
    int left = 4;
    for (ListBox* list : {&ListBox1, &ListBox2, &ListBox3, &ListBox4, &ListBox5}) {
        list->SetBounds(left, 4, 122, 472);
        left += 127;
    }
}

void TF2_SERVIS::FormActivate() {
    const ServiceLists lists = FillServiceLists();
    Fill(ListBox1, lists.CatalogueNames);
    Fill(ListBox2, lists.OriginCountries);
    Fill(ListBox3, lists.TradeableTypes);
    Fill(ListBox4, lists.MarketNames);
    Fill(ListBox5, lists.MarketPrices);
}
