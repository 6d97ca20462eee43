// Text files in text views, list files, pictures of drawings, the clipboard, the theme's name,
// the small ready-made buttons, and the File menu's items that ask for a file name.
#include <gtkmm/clipboard.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/settings.h>

#include "foundation/line_reader.hpp"
#include "support/gui_session.hpp"

namespace {

using Text_Files = Gui_Session;

// The 5000 characters must stay one line: a loader that broke them at the ends of smaller pieces
// would give more than three lines here. The content ends in a line feed, so saving adds none.
TEST_F(Text_Files, ALongLineLoadsAsOneLineAndSavesBackUnchanged) {
    const std::string content = std::string(5000, 'x') + "\nshort\n";
    const std::string path = work.Write("long.txt", content);
    const Glib::RefPtr<Gtk::TextBuffer> buffer = Gtk::TextBuffer::create();
    Callback_Support::Load_Text_File(buffer, path);
    EXPECT_EQ(buffer->get_line_count(), 3);  // two lines and the empty one after the last line feed
    EXPECT_EQ(buffer->get_text().raw(), content);
    ASSERT_TRUE(Callback_Support::Save_Text_Buffer(buffer, work.File("back.txt")));
    EXPECT_EQ(work.Read("back.txt"), content);
    // A file that cannot be opened leaves the buffer as it was.
    Callback_Support::Load_Text_File(buffer, work.File("missing.txt"));
    EXPECT_EQ(buffer->get_text().raw(), content);
}

TEST_F(Text_Files, ANulByteIsShownAsTheReplacementCharacterAndTheRestOfTheFileStays) {
    // The length 14 is given because the string holds zero bytes, at which a plain literal would
    // end. Each of the two zero bytes becomes U+FFFD (EF BF BD), and the Latin-1 byte E9 becomes
    // its UTF-8 form C3 A9.
    const std::string path = work.Write("nul.txt", std::string("a\0b\n\xE9t\xE9\0\nlast\n", 14));
    const Glib::RefPtr<Gtk::TextBuffer> buffer = Gtk::TextBuffer::create();
    Callback_Support::Load_Text_File(buffer, path);
    // The literal is split before b because b is a hex digit and would otherwise be read as part
    // of the escape before it.
    EXPECT_EQ(buffer->get_text().raw(), "a\xEF\xBF\xBD" "b\n\xC3\xA9t\xC3\xA9\xEF\xBF\xBD\nlast\n");
}

TEST_F(Text_Files, SavingWritesOneLinePerLineFeedEndedStretchAndTheRestAsALastLine) {
    // Pairs of buffer text and expected file. A line feed is added where a text does not end in
    // one: "abc" gains one, "a\n" stays as it is, and the empty text gives an empty file rather
    // than a lone line feed.
    const std::pair<const char*, const char*> cases[] = {{"a\nb", "a\nb\n"}, {"abc", "abc\n"}, {"", ""}, {"a\n", "a\n"}};
    const Glib::RefPtr<Gtk::TextBuffer> buffer = Gtk::TextBuffer::create();
    for (const auto& [text, file] : cases) {
        // The same file is written in each round, so a save must replace what was there: the empty
        // text has to leave zero bytes where "abc\n" stood.
        buffer->set_text(text);
        ASSERT_TRUE(Callback_Support::Save_Text_Buffer(buffer, work.File("out.txt"))) << text;
        EXPECT_TRUE(std::filesystem::exists(work.File("out.txt")));
        EXPECT_EQ(work.Read("out.txt"), file) << text;
    }
    // A stretch of the buffer.
    buffer->set_text("one\ntwo\nthree");
    // Lines count from 0, so the stretch runs from the start of "two" to the start of "three". It
    // already ends in a line feed, and no second one is added.
    Callback_Support::Save_Text(buffer, work.File("part.txt"), buffer->get_iter_at_line(1), buffer->get_iter_at_line(2));
    EXPECT_EQ(work.Read("part.txt"), "two\n");
    // A file that cannot be written: the write-error box, and no file.
    EXPECT_FALSE(Callback_Support::Save_Text_Buffer(buffer, work.File("no/such/dir.txt")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Error writing file " + work.File("no/such/dir.txt"));
}

// The list ends in an empty string, behind the values of the file and the default. With no file to
// read, the default stands alone before it.
TEST_F(Text_Files, ListFilesAddTheirValuesOnceAndTheDefaultStandsInForAMissingFile) {
    std::filesystem::remove(home.File("mapfreq.par"));
    std::vector<std::string> list;
    Callback_Support::Load_List_File(list, "mapfreq.par", "440.000000");
    EXPECT_EQ(list, (std::vector<std::string>{"440.000000", ""}));

    // The comment line and the blank line give no entry, the carriage return after 256.0 is
    // dropped, and the second 261.625565 is left out. The default equals a value already there, so
    // it is not added again either.
    home.Write("basefreq.par", "! frequencies\n261.625565\n\n256.0\r\n261.625565\n");
    std::vector<std::string> base;
    Callback_Support::Load_List_File(base, "basefreq.par", "261.625565");
    EXPECT_EQ(base, (std::vector<std::string>{"261.625565", "256.0", ""}));
}

TEST_F(Text_Files, ALineBeyondTheLineBoundEndsTheReadingAndKeepsWhatCameBefore) {
    // One character over the bound. Reading stops at the long line instead of skipping it, so
    // "first" stays with its line feed and "last" never arrives.
    const std::string overlong = std::string(Line_Reader::Max_Line_Length + 1, '7');
    const std::string path = work.Write("huge.txt", "first\n" + overlong + "\nlast\n");
    const Glib::RefPtr<Gtk::TextBuffer> buffer = Gtk::TextBuffer::create();
    Callback_Support::Load_Text_File(buffer, path);
    EXPECT_EQ(buffer->get_text().raw(), "first\n");
    EXPECT_EQ(Status(), Line_Reader::Too_Long_Text(path));

    home.Write("basefreq.par", "256.0\n" + overlong + "\n300.0\n");
    std::vector<std::string> base;
    Callback_Support::Load_List_File(base, "basefreq.par", "261.625565");
    // 300.0 lies behind the long line and is lost. The default is not among the values read, so it
    // is appended after 256.0, not put in front.
    EXPECT_EQ(base, (std::vector<std::string>{"256.0", "261.625565", ""}));

    // A command file with such a line is run as it is: it reports its own error.
    const std::string command_file = work.Write("huge.cmd", "set a 'p2\n" + overlong + "\n");
    // The first line does hold 'p2, yet the answer is 0: a file with an overlong line counts as
    // having no parameters.
    EXPECT_EQ(Callback_Support::Max_Parameter_Number(command_file), 0);
}

TEST_F(Text_Files, TheShippedListFilesBeginWithTheUsualFrequencies) {
    std::vector<std::string> map, base;
    // A default that is missing from the file would be put behind the values read, so 440.000000
    // in front of 415.000000 must come from the file itself.
    Callback_Support::Load_List_File(map, "mapfreq.par", "440.000000");
    Callback_Support::Load_List_File(base, "basefreq.par", "261.625565");
    ASSERT_GE(map.size(), 3u);
    EXPECT_EQ(map[0], "440.000000");
    EXPECT_EQ(map[1], "415.000000");
    EXPECT_EQ(base[0], "261.625565");
    EXPECT_EQ(base.back(), "");
}

TEST_F(Text_Files, TheClipboardGivesAtMost1024Characters) {
    Gtk::Clipboard::get()->set_text(std::string(3000, 'c'));
    Gui_Test::Pump();
    EXPECT_EQ(Callback_Support::Get_Clipboard_Text(), std::string(1024, 'c'));
}

TEST_F(Text_Files, TheThemeNameIsTheToolkitsReadOnce) {
    // The first answer is kept for the rest of the program, cut to 32 characters, so a later
    // change of theme does not show in it. The comparison with the current theme holds as long as
    // nothing changed the theme after that first call.
    const std::string first = Callback_Support::Gtk_Theme_Name();
    const Glib::ustring theme = Gtk::Settings::get_default()->property_gtk_theme_name().get_value();
    EXPECT_EQ(first, theme.substr(0, 32).raw());
    EXPECT_LE(Glib::ustring(first).length(), 32u);
    Gtk::Settings::get_default()->property_gtk_theme_name() = "HighContrast";
    EXPECT_EQ(Callback_Support::Gtk_Theme_Name(), first);
    // The settings object is shared by the whole program, so the theme is put back for the tests
    // that follow.
    Gtk::Settings::get_default()->property_gtk_theme_name() = theme;
}

TEST_F(Text_Files, TheDifferenceAndUndoButtonsRunTheirLines) {
    Callback_Support::Record_Commands(&lines, false);
    Gtk::Button* difference = Callback_Support::New_Difference_Button();
    difference->clicked();
    Gtk::Button* undo = Callback_Support::New_Undo_Button("Undo last current scale changing operation");
    undo->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"show difference 31", "undo"}));
    EXPECT_EQ(difference->get_tooltip_text(), "Show differences with previous (undo) scale  Shift+Alt+X");
    EXPECT_EQ(undo->get_tooltip_text(), "Undo last current scale changing operation");
    EXPECT_EQ(undo->get_label(), "_Undo");
}

// The number in the command is one more than Scale_Count: 50 gives slot 51. The 31 in the test
// before fits a count of 30 by the same rule.
class Fifty_Memories : public Gui_Session {
    std::string Settings() override { return "Scale_Count 50\n"; }
};

TEST_F(Fifty_Memories, TheDifferenceButtonNamesTheFirstUndoSlot) {
    Callback_Support::Record_Commands(&lines, false);
    Callback_Support::New_Difference_Button()->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"show difference 51"});
}

// A drawing of 200 by 120 pixels: a blue field with a red bar.
class Drawing : public Gtk::DrawingArea {
public:
    Drawing() { set_size_request(200, 120); }

protected:
    // The two colours let the saved picture be told from a blank one, which would have a single
    // colour.
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& context) override {
        context->set_source_rgb(0.2, 0.3, 0.8);
        context->paint();
        context->set_source_rgb(0.9, 0.1, 0.1);
        context->rectangle(20, 40, 160, 20);
        context->fill();
        return true;
    }
};

TEST_F(Text_Files, ADrawingSavedAsPngReadsBackWithItsSize) {
    Gtk::Window window;
    Drawing drawing;
    window.add(drawing);
    window.show_all();
    Gui_Test::Settle(window);
    const std::string path = work.File("drawing.png");
    // A chooser takes the next name from chosen and counts as cancelled when none is left, so the
    // names pushed decide how each save below ends.
    chosen.push_back(path);
    Callback_Support::Save_Drawing_As_Png(0, 0, 200, 120, drawing, &window);
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].kind, "png");
    EXPECT_TRUE(choosers[0].save);
    EXPECT_EQ(choosers[0].parent, &window);
    const Glib::RefPtr<Gdk::Pixbuf> picture = Gdk::Pixbuf::create_from_file(path);
    EXPECT_EQ(picture->get_width(), 200);
    EXPECT_EQ(picture->get_height(), 120);
    EXPECT_GT(Gui_Test::Colour_Count(picture), 1);

    // A part of it; a cancelled chooser writes nothing; a name that cannot be written gives the box.
    chosen.push_back(work.File("part.png"));
    Callback_Support::Save_Drawing_As_Png(10, 10, 50, 30, drawing, &window);
    // A width of 50, not 40, shows that the third number is a width and not a right edge.
    EXPECT_EQ(Gdk::Pixbuf::create_from_file(work.File("part.png"))->get_width(), 50);
    Callback_Support::Save_Drawing_As_Png(0, 0, 200, 120, drawing, &window);
    EXPECT_EQ(choosers.size(), 3u);
    chosen.push_back(work.File("no/such/dir.png"));
    Callback_Support::Save_Drawing_As_Png(0, 0, 200, 120, drawing, &window);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Error writing file " + work.File("no/such/dir.png"));
}

TEST_F(Text_Files, TheTopicTipIsTheNumberAfterTheLastWhenNoTipHoldsTheTopic) {
    // No tips file in this home: the window would show "(Tip not found)".
    std::filesystem::remove(home.File("tips.par"));
    EXPECT_EQ(Callback_Support::Topic_Tip_Number(178, "MIDI_Try_Pitch_1"), 178);
}

using File_Items = Gui_Session;

TEST_F(File_Items, ItemsThatAskForANameSubmitItQuoted) {
    Callback_Support::Record_Commands(&lines, false);
    const std::string folder = work.File("my scales");
    // The names are used up in the order in which the items are activated. The folder's name holds
    // a space, so without quotes the cd command would carry two words.
    chosen = {folder, work.File("out.txt"), work.File("new.orv")};
    Main_Window_Pkg::Find_Menu_Item("File", "C_hange directory...")->activate();
    Main_Window_Pkg::Find_Menu_Item("File", "File text _output to...")->activate();
    Main_Window_Pkg::Find_Menu_Item("File", "_Save scale as...")->activate();
    ASSERT_EQ(choosers.size(), 3u);
    EXPECT_EQ(choosers[0].kind, "dir");
    EXPECT_EQ(choosers[1].kind, "txt");
    EXPECT_TRUE(choosers[1].save);
    EXPECT_EQ(choosers[2].kind, "orv");
    EXPECT_EQ(choosers[2].parent, &Window());
    EXPECT_EQ(lines, (std::vector<std::string>{"cd \"" + folder + "\"", "file \"" + work.File("out.txt") + "\"",
                                               "save/keep_text \"" + work.File("new.orv") + "\""}));
    // Cancelled choosers submit nothing.
    g_signal_emit_by_name(Window().Tool_Save->gobj(), "clicked");
    // The three names are used up, so the chooser behind the tool button is cancelled: choosers
    // gains an entry, lines does not.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(choosers.back().kind, "orv");
}

TEST_F(File_Items, SaveWindowTextWritesTheOutputViewUnderATitleThatCountsIt) {
    Type("equaltemp 12");
    Type("show scale");
    chosen.push_back(work.File("listing"));
    Main_Window_Pkg::Find_Menu_Item("File", "Save _window text to...")->activate();
    ASSERT_EQ(choosers.size(), 1u);
    const Glib::RefPtr<Gtk::TextBuffer> buffer = Window().Output_Buffer;
    EXPECT_EQ(choosers[0].title, "Lines: " + std::to_string(buffer->get_line_count()) +
                                     " Characters: " + std::to_string(buffer->get_char_count()));
    // ".txt" is added to a name without an extension.
    EXPECT_EQ(work.Read("listing.txt"), buffer->get_text().raw() + (buffer->get_text().raw().back() == '\n' ? "" : "\n"));
}

TEST_F(File_Items, ImportWithoutScalesZipAsksForAnArchiveAndACancelLeavesTheFolderSetting) {
    Callback_Support::Record_Commands(&lines, false);
    // No name is queued yet, so this first chooser is cancelled: no command goes out and the key
    // is still not found, which Find_Key reports as 0.
    Main_Window_Pkg::Find_Menu_Item("File", "_Import scales.zip")->activate();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Orvel_Ini::Find_Key("Open_Dialog_Orv_Path"), 0);
    chosen.push_back(work.File("archive.zip"));
    Main_Window_Pkg::Find_Menu_Item("File", "_Import scales.zip")->activate();
    EXPECT_EQ(lines, std::vector<std::string>{"import/zip \"" + work.File("archive.zip") + "\""});
    EXPECT_EQ(Orvel_Ini::Get_String("Open_Dialog_Orv_Path", ""), (std::filesystem::current_path() / "orv").string());
    work.Write("scales.zip", "");
    Main_Window_Pkg::Find_Menu_Item("File", "_Import scales.zip")->activate();
    // With scales.zip in place no chooser opens, so their number stays at two, and the command
    // names the file without folder or quotes.
    EXPECT_EQ(lines.back(), "import/zip scales.zip");
    EXPECT_EQ(choosers.size(), 2u);
}

}  // namespace
