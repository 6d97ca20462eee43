// How every spin button of the program reads the text typed into it. The toolkit reads a spin
// button's text with the C library in the program's locale, whose numbers are the C locale's:
// "1,5" typed into a field of decimals would become 1 whenever the field takes its text (Enter,
// a step, or the focus leaving it, as it does first when a button is clicked with the pointer).
// And a spin button that takes numbers alone (numeric) lets in only the C locale's point: the
// comma of "1,5" typed key by key would be dropped ("15"). Install makes every spin button that
// shows decimals read a decimal comma as the point, and a numeric one take a typed comma as its
// point; a field of whole numbers reads as the toolkit does. GUI thread, once the toolkit has started.
#pragma once

namespace Spin_Input {

void Install();

// The number of the spin button's text as Install has it read: a decimal comma is the point.
// Whether the text was a number (its leading number, as the toolkit takes it).
bool Read_Decimal(const char* text, double& value);

}  // namespace Spin_Input
