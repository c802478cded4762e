// The thousands and decimal separators of a locale as the game's one-byte
// Latin-1 characters: the money and weight texts are drawn from those.
#pragma once

#include "core/text_helpers.h"

class QLocale;

// A separator outside Latin-1 becomes its nearest one-byte look-alike (a
// narrow space the no-break space, a typographic apostrophe the plain one),
// else the usual ',' and '.'; the two never end up the same. No group separator: no grouping.
NumberSeparators LocaleSeparators(const QLocale& locale);
