/*
 * Refills both lists from the developer reports on activation; clearing each list first keeps
 * lines from an earlier activation from piling up above the new ones.
 */
#include "campaign/windows/news_window.h"

#include "campaign/developer_reports.h"

TF_NEWS* F_NEWS = nullptr;

TF_NEWS::TF_NEWS()
    : Form({"TF_NEWS", "F_NEWS", FormKind::PlainMaximised, 640, 480}), ListBox1(*this), ListBox2(*this) {
    ListBox1.SetBounds(4, 4, 390, 560);
    ListBox2.SetBounds(400, 4, 390, 560);
}

void TF_NEWS::FormActivate() {
    ListBox1.Clear();
    for (const std::string& line : EnemyMoveLines()) ListBox1.AddItem(line);
    ListBox2.Clear();
    for (const std::string& line : WorldNewsLines()) ListBox2.AddItem(line);
}
