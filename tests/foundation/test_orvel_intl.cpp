// The message catalogue: a catalogue made here with msgfmt translates its text, every other text
// comes back unchanged, and the setting Language chooses the catalogue's language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/orvel_intl.hpp"
#include "foundation/os_command.hpp"
#include "support/temporary_directory.hpp"

namespace {

// A catalogue of the domain "orvel" for the language xx in Dir/xx/LC_MESSAGES.
void Make_Catalogue(const Temporary_Directory& dir) {
    dir.Write("orvel.po",
              "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
              "msgid \"Scale does not exist\"\nmsgstr \"Toonladder bestaat niet\"\n\n"
              "msgid \"_Help\"\nmsgstr \"_Hulp\"\n");
    std::filesystem::create_directories(dir.File("xx/LC_MESSAGES"));
    Os_Command::Execute("msgfmt -o \"" + dir.File("xx/LC_MESSAGES/orvel.mo") + "\" \"" + dir.File("orvel.po") + "\"");
}

}  // namespace

TEST(OrvelIntl, ACatalogueTranslatesItsTextsAndNothingElse) {
    Temporary_Directory dir;
    Make_Catalogue(dir);
    Orvel_Intl::Bind_Text_Domains(dir.Path().string());
    Orvel_Intl::Set_Language("xx");
    EXPECT_EQ(std::string(std::getenv("LANGUAGE")), "xx") << "the code alone, no country or codeset";
    EXPECT_EQ(Orvel_Intl::Translate("Scale does not exist"), "Toonladder bestaat niet");
    EXPECT_EQ(Orvel_Intl::Translate("Illegal parameter"), "Illegal parameter");
    EXPECT_EQ(Orvel_Intl::Translate(""), "") << "not the catalogue's header";
    EXPECT_EQ(Orvel_Intl::Translate_Gtk("_Help"), "_Help") << "the toolkit's own domain, not ours";

    Orvel_Intl::Set_Language("yy");
    EXPECT_EQ(Orvel_Intl::Translate("Scale does not exist"), "Scale does not exist") << "no catalogue for yy";
    Orvel_Intl::Set_Language("locale");
    EXPECT_EQ(Orvel_Intl::Translate("Scale does not exist"), "Scale does not exist");

    // The program's own directory holds no catalogue of ours in the build tree.
    Orvel_Intl::Set_Language("xx");
    Orvel_Intl::Bind_Text_Domains();
    EXPECT_EQ(Orvel_Intl::Translate("Scale does not exist"), "Scale does not exist");
    Orvel_Intl::Set_Language("locale");
}

TEST(OrvelIntl, TheLocaleDirectoryIsTheProgramsShareLocale) {
    EXPECT_TRUE(Orvel_Intl::Locale_Directory().ends_with("share/locale")) << Orvel_Intl::Locale_Directory();
}
