// The walk of the COMPARE commands over scale files, and the limited, range and pitch searches.
#include "handlers/compare/scale_compare_files.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/os_command.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/directory/scale_dir.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/pitches.hpp"
#include "model/scale_file.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Compare {

namespace {

using Scale_Callbacks::Put_Output_Line;

// Loads one file of the walk and hands it to the comparison; the answer is whether the walk
// goes on.
bool Visit(const File_Walk& walk, const std::string& file, const std::string& name, Scale_Bounded::Scale& work,
           const File_Comparison& compare, Walk_Counts& counts) {
    // Counts the failure and writes a line for it. The answer is that of the output line, so
    // stopping the output at an error line ends the walk as well.
    const auto read_error = [&] {
        ++counts.Read_Errors;
        return Put_Output_Line("Read error for " + name);
    };
    Control_C::Check_Break();
    try {
        // Load_Exact needs a buffer for the description, but the comparison gets only the name and
        // the scale.
        Text description = Scale_Bounded::Description_Buffer();
        Scale_Bounded::Load_Exact(file, work, description);
    } catch (const Scale_Bounded::OVERFLOW&) {
        // An overflowing scale is only counted: no line is written and the walk goes on.
        ++counts.Too_Large;
        return true;
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        return read_error();
    } catch (const Line_Reader::Line_Too_Long&) {
        return read_error();
    } catch (const Persist_Exceptions::DISK_ERROR&) {
        // Disk_Error_Ends is set by Search_Pitch alone, where the error leaves the walk unchanged.
        // The limited and range searches count it as a read error and go on to the next file.
        if (walk.Disk_Error_Ends) throw;
        return read_error();
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        // A file that cannot be opened ends the whole walk, unlike one whose content cannot be
        // read.
        throw Scale_Dir::FILE_ERROR(name);
    }
    return compare(name, work);
}

std::string Integer(int32_t n) { return Int_Utilities::Image(n); }

}  // namespace

// Work is one scale reused for each file, so a comparison must take what it needs from it before
// it returns and keep no reference to it.
Walk_Counts Walk_Files(const File_Walk& walk, Scale_Bounded::Scale& work, const File_Comparison& compare) {
    Walk_Counts counts;
    Scale_Dir::File_Filter filter;
    filter.Count = walk.Count;
    const std::string pattern = Scale_Dir::File_Pattern(Text_View(walk.Mask), "orv");
    Scale_Dir::For_Each_File(pattern, [&](const std::string& file) {
        // Directories are no scale files: passing one to the loader would end the command.
        if (Os_Command::Is_Directory(file)) return true;
        const std::string simple(File_Name_Utilities::Simple_Name(Text_View(file)).Chars());
        // The listing decides which files reach the comparison (the note count read from the
        // header); its line, as wide as the name, is the name itself.
        const int width = std::max(80, static_cast<int>(simple.size()) + 1);
        // The text of the listing line is ignored. It serves as the signal that the file passed
        // the filter, so files with another note count are neither loaded nor counted.
        const Scale_Dir::Line_Result line = Scale_Dir::List_File(
            file, width, true, filter, [&](std::string_view) { return Visit(walk, file, simple, work, compare, counts); });
        return line.Go_On;
    });
    return counts;
}

// A mask without a directory part, such as "*.orv", gives the current directory. Search_Pitch uses
// the result only for its summary line.
std::string Searched_Directory(std::string_view mask) {
    const std::string text(mask);
    const std::string directory(File_Name_Utilities::Directory_Part(Text_View(text)).Chars());
    return directory.empty() ? Os_Command::Current_Directory() : directory;
}

// Without save_list the file stays closed, and Add and Finish then do nothing, so the searches
// call them without a test of their own. Both ways of failing to open become one error that
// carries the list's name.
Result_List::Result_List(std::string name, bool save_list) : name_(std::move(name)) {
    if (!save_list) return;
    try {
        file_.Open(name_);
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        throw Scale_Dir::Result_List_Error(name_);
    } catch (const Persist_Exceptions::DISK_ERROR&) {
        throw Scale_Dir::Result_List_Error(name_);
    }
}

// A destructor must let no exception out, least of all while another one is on its way. The
// searches therefore call Finish themselves, where a failure can still be reported. When a search
// ends early by an exception, this call tries to commit the names gathered so far.
Result_List::~Result_List() {
    try {
        Finish();
    } catch (...) {
        // A list that cannot be closed while the command ends in another error is lost.
    }
}

void Result_List::Add(const std::string& name) {
    if (!file_.Is_Open()) return;
    const std::string line = name + "\n";
    try {
        file_.Write(line.data(), line.size());
    } catch (const Persist_Exceptions::DISK_ERROR&) {
        throw Scale_Dir::Result_List_Error(name_);
    }
}

void Result_List::Finish() {
    if (!file_.Is_Open()) return;
    try {
        file_.Commit();
    } catch (const Persist_Exceptions::DISK_ERROR&) {
        throw Scale_Dir::Result_List_Error(name_);
    }
}

// ---- COMPARE/LIMITED ------------------------------------------------------------------------------

void Compare_Limited(const Scale_Bounded::Scale& current, double limit, const std::string& mask, bool save_list) {
    // Only files with as many notes as the current scale are walked, so that degrees can be set
    // against each other. An empty current scale searches nothing, creates no list file and
    // reports 0 files.
    const int32_t n = current.Count();
    int32_t found = 0;
    if (n > 0) {
        Result_List list("complimit.lst", save_list);
        Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
        Walk_Files({mask, n, false}, work, [&](const std::string& name, const Scale_Bounded::Scale& file) {
            const double d = Scale_Utilities::Total_Deviation(current, file);
            // A deviation equal to the limit still counts as found.
            if (limit < d) return true;
            ++found;
            // The name goes into the list before the line is put out, so a file whose line stops
            // the output is in the list too.
            list.Add(name);
            return Put_Output_Line(name + "  size:" + Integer(n) + "  diff.:" + Scale_Math::Cents_Image(d, 5, true));
        });
        // Closing the list here lets a failure surface before the number of files is written.
        list.Finish();
    }
    Put_Output_Line("Number of files found:" + Integer(found));
}

// ---- COMPARE/RANGE --------------------------------------------------------------------------------

void Compare_Range(const Range_Search& search, const std::string& mask, bool save_list) {
    int32_t found = 0;
    Result_List list("comprange.lst", save_list);
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Walk_Files({mask, search.Count, false}, work, [&](const std::string& name, const Scale_Bounded::Scale& file) {
        const int32_t n = file.Count();
        int32_t in_range = 0;
        // Degree 0 is not tested, but the period, degree n, is. Both bounds belong to the range:
        // from 5/4 to 3/2, the scale 9/8 5/4 3/2 2/1 has 2 pitches in it.
        for (int32_t i = 1; i <= n; ++i) {
            const Pitches::Pitch p = Scale_Bounded::Pitch_Of(file, i);
            if (Pitches::Greater_Equal(p, search.Lower) && Pitches::Less_Equal(p, search.Higher)) ++in_range;
        }
        // -1 accepts one pitch or more; other values must be met exactly, so 0 selects the files
        // with no pitch in the range.
        const bool result = search.Wanted == -1 ? in_range != 0 : in_range == search.Wanted;
        if (!result) return true;
        ++found;
        list.Add(name);
        std::string line = name + "  size:" + Integer(n);
        // The count is shown only for -1, since otherwise it equals the number asked for.
        if (search.Wanted == -1) line += ", in range:" + Integer(in_range);
        return Put_Output_Line(line);
    });
    list.Finish();
    if (found > 0) Put_Output_Line("Number of files found:" + Integer(found));
}

// ---- COMPARE/PITCH and COMPARE/SIZE_PITCH -----------------------------------------------------

namespace {

// The part of Searched that Count is, in per cent with 4 decimals.
std::string Percentage(int32_t count, int32_t searched) {
    // Searched must not be 0, which the caller checks. The count is made a double before the
    // multiplication, so a large one cannot overflow; 5 of 8 gives 62.5.
    return " =" + Scale_Math::Float_Image(static_cast<double>(count) * 100.0 / searched, 4) + "%";
}

}  // namespace

void Search_Pitch(const Pitch_Search& search, const std::string& mask, bool save_list) {
    constexpr double Same_Size = 1.0e-6;  // octaves: below this a found pitch shows no difference
    const double lp = Pitches::Log2_Of(search.P);
    const bool p_rational = Pitches::Is_Rational(search.P);
    int32_t found = 0, searched = 0, with_difference = 0, read_errors = 0;
    double degree_sum = 0.0, size_sum = 0.0;
    {
        // The list and the work scale live only in this block and are gone before the summary is
        // written.
        Result_List list("search.lst", save_list);
        Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
        File_Walk walk{mask, search.Count, true};
        read_errors = Walk_Files(walk, work, [&](const std::string& name, const Scale_Bounded::Scale& file) {
            const int32_t n = file.Count();
            const double comp_diff = Comp_Diff;
            // Only files that were loaded get here, so those with a read error or too large a
            // scale do not weigh on the percentages.
            ++searched;
            for (int32_t i = 1; i <= n; ++i) {
                // -1 lets each degree through. As the loop starts at 1, position 0 can only match
                // through i == n: in a scale of 7 notes it tests degree 7 alone. A position above
                // n matches nothing in that file.
                if (search.Position != -1 && i != search.Position && !(search.Position == 0 && i == n)) continue;
                const Pitches::Pitch p = Scale_Bounded::Pitch_Of(file, i);
                if (search.Rational && !Pitches::Is_Rational(p)) continue;
                double d = 0.0;
                // A zero tolerance compares the pitches themselves and leaves d at 0, without
                // going through logarithms.
                if (comp_diff == 0.0) {
                    if (!Pitches::Equal(p, search.P)) continue;
                } else {
                    // The difference is in octaves, as Comp_Diff must be. For 3/2 against 700
                    // cents it is 0.58496 - 0.58333, about 0.00163 or 1.955 cents, which a
                    // tolerance of 0.002 accepts.
                    d = std::abs(lp - Pitches::Log2_Of(p));
                    if (d > comp_diff) continue;
                }
                std::string line = name + "  degree" + Integer(i);
                // Differences below a millionth of an octave, 0.0012 cents, are shown as a plain
                // match and stay out of with_difference.
                if (d < Same_Size) {
                    line += " size:" + Integer(n);
                    // Equal can accept a pitch that is not a ratio for one that is, and the line
                    // then says so.
                    if (comp_diff == 0.0 && p_rational && !Pitches::Is_Rational(p)) line += " (not rational)";
                } else {
                    line += ":" + Pitches::Image(p, false, 3) + ", size:" + Integer(n) + ", diff." +
                            Scale_Math::Cents_Image(d, 5, true);
                    ++with_difference;
                }
                list.Add(name);
                ++found;
                degree_sum += i;
                size_sum += n;
                // Returning at the first matching degree makes a file count at most once. Found
                // thus never exceeds searched, and the average degree is built from the lowest
                // match of each file.
                return Put_Output_Line(line);
            }
            return true;
        }).Read_Errors;
        list.Finish();
    }
    // The summary goes on after a cancelled line: each line is written on its own.
    if (found > 0) {
        // Both averages are over the files found: matches at degrees 3 and 5 in two files give 4.
        Put_Output_Line("Average degree:" + Scale_Math::Float_Image(degree_sum / found, 5));
        Put_Output_Line("Average size:  " + Scale_Math::Float_Image(size_sum / found, 5));
    }
    if (read_errors > 0) Put_Output_Line("Files with a read error:" + Integer(read_errors));
    if (searched > 0) {
        Put_Output_Line("Number of files found:" + Integer(found) + Percentage(found, searched));
        if (with_difference > 0)
            Put_Output_Line("Of those, files with difference:" + Integer(with_difference) +
                            Percentage(with_difference, searched));
    }
    Put_Output_Line("Number of files searched:" + Integer(searched) + " in: " + Searched_Directory(mask));
    // A search of no file says why: no file matches the mask (a window whose mask field was left
    // empty sends its size or degree in the mask's place).
    if (searched == 0 && read_errors == 0)
        Scale_Callbacks::Report_Warning("No scale file matches ", Scale_Dir::File_Pattern(Text_View(mask), Text_View("orv")));
}

}  // namespace Scale_Compare
