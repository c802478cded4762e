// The banknotes of the profit window, the mission screens and the tutorial.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// A banknote of the given value (none for the small dollar signs) in its tint.
QImage BanknotePicture(int w, int h, const QString& value, QColor tint);
