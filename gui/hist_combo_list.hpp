// The rules of the history lists behind the history combo boxes (Hist_Combo_Pkg), free of the
// GUI toolkit. A history is a list of texts, the front (position 0) first as the drop-down shows
// them; the caller owns it (a dialog module keeps one per remembered entry for the whole run).
// An empty list becomes a list of one empty item when it first reaches a combo or a default, so
// that a history normally ends with an empty row. Texts are equal when their bytes are.
//
// Stored form: item n under the settings key Prefix followed by n ("Option_Dialog_Freq_0");
// at most the items 0 to 19 are stored and read back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Hist_Combo_Pkg {

using History = std::vector<std::string>;

// The most items stored in the settings (numbers 0 to 19).
inline constexpr int Stored_Items = 20;

// True when an item equals the text.
bool Contains(const History& list, std::string_view text);
// An empty list first gets its empty item; then the text, unless the list holds it already, is
// inserted at the front or, with Before_Last, just before the last item.
void Add_If_Absent(std::string_view text, History& list, bool before_last);
// Inserts the text in ascending byte order by a binary search, unless a probed item equals it
// without regard to the case of the letters a-z; an empty list becomes the text alone.
void Insert_Sorted(std::string_view text, History& list);
// Adds the texts, each unless the list holds it already, just before the last item in their
// order: what Add_If_Absent with Before_Last does for each in turn, in time linear in the sizes
// of the list and the texts (a file of many lines would otherwise take minutes).
void Add_All_If_Absent(const std::vector<std::string>& texts, History& list);

// The most texts a history list takes from a file, and the most characters of one.
inline constexpr std::size_t Max_File_Items = 1000;
inline constexpr std::size_t Max_Item_Length = 1024;

// The texts that a history list takes from a list file (fretstr.par, rankntemp.par, series.par,
// basefreq.par): its lines read through the line reader (LF or CR LF line ends, its bound on a
// line), each cut into pieces of Piece_Length characters (0: the line whole); a piece that is
// empty or begins with "!" (a comment) is skipped, and so is a whole line longer than
// Max_Item_Length. Texts that come again are taken once; the reading stops at Max_File_Items
// texts, so that neither time nor memory grows with the file. Nothing when the file cannot be
// opened; a line beyond the reader's bound or a failed read ends the texts with those before it
// (Failed is then set, when given).
std::optional<std::vector<std::string>> Read_List_File(const std::string& path, std::size_t piece_length,
                                                        bool* failed = nullptr);

// The list becomes one empty item.
void Clear_History(History& list);
// Adds the stored values of the keys Prefix0 .. Prefix19 (in that order, empty and missing ones
// skipped) with Add_If_Absent before the last item.
void Load_History(History& list, std::string_view prefix);
// Stores the items 0 to 19 under their numbers. A key whose number holds no item or an empty
// one, and every other numbered key of the prefix, is emptied, so that no stale value comes
// back and the settings table does not fill with keys that no load reads.
void Save_History(const History& list, std::string_view prefix);
// Empties the stored values of the keys Prefix0 .. Prefix19.
void Truncate_Stored_History(std::string_view prefix);

}  // namespace Hist_Combo_Pkg
