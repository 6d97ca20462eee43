// The mnemonic keys of a window's standard buttons. A window's row of OK, Apply, Close, Help and
// Cancel takes its labels from the toolkit's translations ("_OK", "_Valider", "_Abbrechen"),
// while the window's own labels choose their keys in English: in one window an "_Open" beside
// "_OK", a "_Clear" beside "_Cancel", or in French a "Single _value per line" beside
// "_Valider". Where two labels of a window share a key, Alt and the key only moves the focus
// between them, and no key presses the button. Install makes every top-level window, as it is
// mapped and whenever its labels' keys change, keep its row buttons' keys (in the order above: OK
// first) and move any other label of it that shares one (shown or not yet), and a later row
// button that shares an earlier one's, to the first letter or digit of its own text that no label
// of the window uses ("C_lear"); a label with no such letter keeps no key (the markup of a label
// with markup is kept). GUI thread, once the toolkit has started.
#pragma once

#include <gtk/gtk.h>

namespace Row_Mnemonics {

void Install();

// The same for one window now (what Install does as each window is mapped).
void Keep_Row_Keys(GtkWindow* window);

}  // namespace Row_Mnemonics
