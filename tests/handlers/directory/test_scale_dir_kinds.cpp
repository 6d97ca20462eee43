// File kinds: the kind of every extension, the fixed description of each kind and the reader
// with its fallback text for the others.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "handlers/directory/scale_dir_kinds.hpp"
#include "foundation/string_utilities.hpp"

using Scale_Dir::Description_Reader;
using Scale_Dir::Extension;

namespace {

// Every fixed description and the kinds that carry it.
const std::vector<std::pair<std::string, std::vector<Extension>>>& Fixed_Texts() {
    using enum Extension;
    // The table is built on the first call and then lives for the rest of the program, which is
    // what lets the function hand out a reference. Kinds that share a description share one row,
    // and a kind may stand in one row only; the FixedTexts test reports a second appearance. A new
    // fixed kind needs an entry here and a higher total in that test.
    static const std::vector<std::pair<std::string, std::vector<Extension>>> texts = {
        {"-- advanced authoring file --", {AAF}},
        {"-- Abc music score --", {ABC}},
        {"-- Mac script file --", {ACTION, COMMAND}},
        {"-- Ada source file --", {ADA}},
        {"-- Ada body file --", {ADB}},
        {"-- Ada spec file --", {ADS}},
        {"-- font file --", {AFM, FD, FON, OTF, PFB, TTF, WOFF}},
        {"-- Ada library information file --", {ALI}},
        {"-- Max for Ableton Live project file --", {AMXD}},
        {"-- Virtual ANS project file --", {ANS}},
        {"-- Android package file --", {APK}},
        {"-- Cubase song file --", {ARR, CPR}},
        {"-- audio/video file --", {ASF}},
        {"-- Audacity project file --", {AUP, AUP3}},
        {"-- AviSynth script --", {AVS}},
        {"-- awk script --", {AWK}},
        {"-- Axoloti patch --", {AXP}},
        {"-- backup file --", {BAK}},
        {"-- shell history --", {BASH_HISTORY}},
        {"-- Windows batch file --", {BAT}},
        {"-- binary file --", {BIN, ELF}},
        {"-- instrument bank file --", {BNK}},
        {"-- Bagpipe Music Writer score --", {BWW}},
        {"-- Capella score --", {CAP, CAPX}},
        {"-- security catalog --", {CAT}},
        {"-- CD audio track --", {CDA}},
        {"-- computable document file --", {CDF}},
        {"-- audio CD image --", {CDR}},
        {"-- certificate file --", {CER, PFX, P7B}},
        {"-- recovered file fragment --", {CHK}},
        {"-- help file --", {CHM, HLP}},
        {"-- Java file --", {CLASS, JAR, JDK}},
        {"-- Hauptwerk component package --", {COMPPKG_HAUPTWERK_RAR}},
        {"-- program package file --", {DEB, RPM}},
        {"-- Denemo score --", {DENEMO}},
        {"-- desktop configuration file --", {DESKTOP}},
        {"-- downloadable sounds file --", {DLS}},
        {"-- memory dump file --", {DMP}},
        {"-- SoundFont archive --", {DSLIBRARY, SFZ}},
        {"-- SoundFont file --", {DSPRESET, SF2}},
        {"-- Tuning meister file --", {DTA}},
        {"-- document type definition file --", {DTD}},
        {"-- drawing file --", {DWG, ODG}},
        {"-- C64 disk image --", {D64}},
        {"-- edit decision list file --", {EDL}},
        {"-- Ensoniq EPS instrument file --", {EFE}},
        {"-- e-mail message --", {EML}},
        {"-- PostScript file --", {EPS, PS}},
        {"-- sample file --", {EXS}},
        {"-- FM7 all presets file --", {F7A}},
        {"-- FM7 bank file --", {F7B}},
        {"-- FM7 controller assignment file --", {F7C}},
        {"-- FM7 single preset file --", {F7P}},
        {"-- FM8 controller assignment --", {F8C}},
        {"-- FM8 macro --", {FM8}},
        {"-- Pianoteq, Organteq, Surge, Z3TA preset file --", {FXP}},
        {"-- Absynth tuning --", {GLY}},
        {"-- Guitar Pro score --", {GPX, GTP}},
        {"-- Hauptwerk audio sample --", {HBW}},
        {"-- HTML application --", {HTA}},
        {"-- instrument file --", {INS}},
        {"-- Impulse Tracker file --", {IT}},
        {"-- image file --", {JXR, ARW, AV1, CIFF, CR2, CRW, DIB, DNG, FLC, FLI, FPX, ICO, KRA, G3D, JPE, JPEG, JPG, JPS, JP2, MIFF, MNG, NEF, PBM, PGM, PIX, PNM, PPM, PSD, RLE, SKETCH, SVG, TGA, THM, TIF, TIFF, XBM, XCF, XPM, XWD, WMF}},
        {"-- Karafun karaoke song file --", {KFN}},
        {"-- lock file --", {LCK}},
        {"-- license file --", {LIC}},
        {"-- link file --", {LNK}},
        {"-- linear predictive coding file --", {LPC}},
        {"-- LilyPond music score --", {LY}},
        {"-- Matlab file --", {M, MAT, MAT5}},
        {"-- makefile --", {MAK, MK}},
        {"-- Max patcher file --", {MAXPAT, MXB, MXE, MXF, MXO}},
        {"-- MuseData file --", {MD2}},
        {"-- checksum file --", {MD5}},
        {"-- dump file --", {MDMP}},
        {"-- Estey organ e-roll file --", {MES}},
        {"-- Band-in-a-box score --", {MGU, SGU}},
        {"-- archived webpage --", {MHTML}},
        {"-- MIDI name document --", {MIDINAM}},
        {"-- machine object file --", {MO}},
        {"-- MO3 compressed module file --", {MO3}},
        {"-- multipackage installer script --", {MPKG}},
        {"-- OpenMPT file --", {MPTM}},
        {"-- MuseScore score --", {MSC, MSCX}},
        {"-- MuseScore score archive --", {MSCZ}},
        {"-- Anamark multiple scales --", {MSF}},
        {"-- email message --", {MSG}},
        {"-- Finale score --", {MUS, MUSX}},
        {"-- Mus2 score --", {MUS2, NVT}},
        {"-- MusicXML compressed score --", {MXL}},
        {"-- Max and Pd patch file --", {MXT}},
        {"-- Wurlitzer organ 125 roll --", {M25}},
        {"-- Wurlitzer organ 150 roll --", {M50}},
        {"-- Wurlitzer organ 165 roll --", {M65}},
        {"-- Nitro Composer Sound Format file --", {NCSF}},
        {"-- FM8 sound file --", {NFM8}},
        {"-- Kontakt presets file --", {NKP}},
        {"-- Reaktor tuning file --", {NTF}},
        {"-- Mus2 tuning file --", {NTU}},
        {"-- NTXT score --", {NTXT}},
        {"-- object file --", {O}},
        {"-- spreadsheet file --", {ODS, XLS, XLSB, XLSM, XLSX, XLTX}},
        {"-- Open Media Framework file --", {OMF}},
        {"-- GrandOrgue organ definition --", {ORGAN}},
        {"-- trace file --", {PCAP, PCAPNG, TRACE, TRC}},
        {"-- Pure Data file --", {PD}},
        {"-- private key file --", {PEM, PPK, PRV}},
        {"-- policy file --", {POL}},
        {"-- project file --", {PR, PRJ}},
        {"-- public key file --", {PUB}},
        {"-- Python bytecode --", {PYC}},
        {"-- Pyplot plot --", {PYPLOT}},
        {"-- Qtractor session file --", {QTR}},
        {"-- remote desktop connection --", {RDP}},
        {"-- registration entries --", {REG}},
        {"-- resource file --", {RES}},
        {"-- Rosegarden composition --", {RG}},
        {"-- Tune Smithy keyboard relay settings --", {RLY}},
        {"-- Reaper preset library --", {RPL}},
        {"-- Propellerhead sample file --", {RX2}},
        {"-- ScreamTracker 3 file --", {S3M}},
        {"-- SuperCollider class file --", {SC}},
        {"-- SuperCollider code file --", {SCD}},
        {"-- SuperCollider synth definition --", {SCSYNDEF}},
        {"-- Sound description interchange format --", {SDF, SDIF}},
        {"-- sed script --", {SED}},
        {"-- Sibelius score --", {SIB}},
        {"-- SIDPlay/SIDPlay2 score --", {SID}},
        {"-- signature file --", {SIG}},
        {"-- SmartMusic accompaniment --", {SMPX}},
        {"-- snap application package --", {SNAP}},
        {"-- song file --", {SNG}},
        {"-- Tonescape tone space --", {SPACE}},
        {"-- subtitle file --", {SRT}},
        {"-- synth state file --", {STATE}},
        {"-- style file --", {STY}},
        {"-- system file --", {SYS}},
        {"-- SysEx MIDI dump --", {SYX}},
        {"-- OpenMPT tuning collection file --", {TC}},
        {"-- temporary file --", {TMP}},
        {"-- Bittorrent file --", {TORRENT}},
        {"-- Tune Smithy file, video file --", {TS}},
        {"-- Terpstra keyboard mapping --", {TSX}},
        {"-- Tonescape tuning --", {TUNING}},
        {"-- UVI Workstation instrument file --", {UFS}},
        {"-- user interface file --", {UI}},
        {"-- VST format file --", {VST}},
        {"-- Vuo file or Verituner temperament --", {VUO}},
        {"-- Wavetable file --", {WAVETABLE}},
        {"-- Wren parameter file --", {WREN}},
        {"-- Wave table file --", {WT}},
        {"-- ZynAddSubFX patch --", {XIZ}},
        {"-- FastTracker 2 file --", {XM}},
        {"-- Extensible music format file --", {XMF}},
        {"-- Yoshimi parameter file --", {XMZ}},
        {"-- Renoise instrument --", {XRNI}},
        {"-- Renoise song --", {XRNS}},
        {"-- XML schema file --", {XSD}},
        {"-- Yoshimi scale settings --", {XSZ}},
        {"-- archive file --", {ACE, AR, ARC, ARJ, BZ2, CAB, CBA, CBR, CBT, CBZ, CB7, GZ, HQX, LHA, LPAQ, LZH, LZMA, PAQ, PEA, QOI, QUAD, RAR, SIT, SVGZ, TAR, TBZ2, TGZ, UPX, VDI, VHD, VMDK, WIM, XAR, XIP, XZ}},
        {"-- database file --", {ACCDB, DB, DBF, LDF, MDB, MDE, MDF, ODB}},
        {"-- disk image file --", {CCD, DMG, DVD, IMG, ISO, NDF, SMI}},
        {"-- portable document file --", {DVI, EPUB, LATEX, LYTEX, ODM, ODT, OPF, OTT, OXPS, PDF, RTF, STW, SXW, TEX, UOT}},
        {"-- nonportable document file --", {DOC, DOCX, DOT, PPT, PPTX, VSD, VSDM, VSDX}},
        {"-- program file --", {APPLICATION, COM, CPL, DLL, EXE, MSI, MSP, MSU, OBJ, OCX, SO}},
        {"-- video file --", {AVI, FLV, M2TS, MKV, MPEG, MPG, MP4, M4V, OGM, OGV, RMVB, SPL, SWF, WEBM, WMV}},
    };
    return texts;
}

// Returns a lower-case copy, because the text behind a view can't be changed through it while
// To_Lower_In_Place works on the string it is given. NOT_KNOWN becomes not_known, for example.
std::string Lower(std::string_view text) {
    std::string lower(text);
    String_Utilities::To_Lower_In_Place(lower);
    return lower;
}

// Lets the tests walk the kinds by plain numbers. The cast checks no range, so each caller bounds
// its loop by Extension_Count or by the positions of two named kinds.
Extension Kind(int position) { return static_cast<Extension>(position); }

}  // namespace

// Covers spellings that are not the name of their kind: zip leads to ZIPP, in to INN, out to OUTT,
// midi to MID, and 7z shares the kind RAR. An alias doesn't replace the name itself, so zipp is
// found as well.
TEST(FileKinds, ExtensionsAndTheirAliases) {
    using enum Extension;
    // The lookup takes the extension exactly as given apart from case. A trailing blank is not
    // trimmed ("orv " is not ORV), a double extension is not cut at its dot ("tar.gz" is neither
    // TAR nor GZ), and the empty extension gives NOT_KNOWN instead of an error.
    const std::pair<const char*, Extension> cases[] = {
        {"zip", ZIPP}, {"ZIP", ZIPP}, {"Zip", ZIPP}, {"7z", RAR}, {"7Z", RAR}, {"midi", MID}, {"MID", MID},
        {"in", INN}, {"out", OUTT}, {"orv", ORV}, {"ORV", ORV}, {"kbm", KBM}, {"bash_history", BASH_HISTORY},
        {"Organ_Hauptwerk_xml", ORGAN_HAUPTWERK_XML}, {"aac", AAC}, {"wmv", WMV}, {"", NOT_KNOWN},
        {"scl", NOT_KNOWN}, {"orv ", NOT_KNOWN}, {"tar.gz", NOT_KNOWN}, {"zipp", ZIPP},
    };
    for (const auto& [extension, kind] : cases)
        EXPECT_EQ(Scale_Dir::Extension_Kind(extension), kind) << '"' << extension << '"';
}

// Checks the round trip from kind to name and back, once with the name as stored and once in lower
// case. For NOT_KNOWN the round trip holds whether its name is matched or falls through as
// unrecognized, so that one step can't tell the two apart.
TEST(FileKinds, EveryKindIsFoundByItsOwnImageInAnyCase) {
    // A changed number of kinds stops the test here. Adding a kind therefore means raising this
    // total and also giving the kind a place in one of the two description tests below, whose
    // counts must add up to it.
    ASSERT_EQ(Scale_Dir::Extension_Count, 551);
    // The set holds views and not copies, so the comparison relies on the characters behind each
    // earlier name still being there when a later one is inserted.
    std::set<std::string_view> images;
    for (int i = 0; i < Scale_Dir::Extension_Count; ++i) {
        const std::string_view image = Scale_Dir::Image(Kind(i));
        // Inserting reports false when the name is already present, which would mean two kinds
        // with one name; a lookup by that name could then return only one of them.
        EXPECT_TRUE(images.insert(image).second) << image;
        EXPECT_EQ(Scale_Dir::Extension_Kind(image), Kind(i)) << image;
        EXPECT_EQ(Scale_Dir::Extension_Kind(Lower(image)), Kind(i)) << image;
    }
    // Two names are spelled out because the loop would also accept names that are unique and
    // consistent but wrong.
    EXPECT_EQ(Scale_Dir::Image(Extension::AAC), "AAC");
    EXPECT_EQ(Scale_Dir::Image(Extension::NOT_KNOWN), "NOT_KNOWN");
}

// Pins the order of the enumeration. KindsThatAreReadAndTheirFallbacks addresses whole groups by
// their first and last kind, so a kind moved into or out of a group would silently change what
// such a range covers; the sizes here make the move visible.
TEST(FileKinds, TheGroupsKeepTheirPlaces) {
    using enum Extension;
    // Counts both ends, hence the added 1: with AAC at position 0 and a span of 43, WVC stands at
    // position 42.
    auto span = [](Extension first, Extension last) { return static_cast<int>(last) - static_cast<int>(first) + 1; };
    EXPECT_EQ(static_cast<int>(AAC), 0);
    EXPECT_EQ(span(AAC, WVC), 43) << "audio";
    // The image row of Fixed_Texts lists 40 kinds and this span holds 39, so not every kind with
    // that description lies inside the group.
    EXPECT_EQ(span(ARW, WMF), 39) << "pictures described by a fixed text";
    EXPECT_EQ(span(ACE, XZ), 35) << "archives";
    EXPECT_EQ(span(AHK, YML), 137) << "plain-text formats";
    EXPECT_EQ(span(AVI, WMV), 15) << "video";
    // The pictures with a fixed text come before the four from BMP to PNG, whose description is
    // read from the file, so the two ranges can't overlap.
    EXPECT_LT(WMF, BMP);
    EXPECT_EQ(span(BMP, PNG), 4);
    // NOT_KNOWN follows directly after ZIPP, so a kind added between them fails here.
    EXPECT_EQ(static_cast<int>(ZIPP) + 1, static_cast<int>(NOT_KNOWN));
}

// Compares the table with the descriptions in both directions: a listed kind must be Fixed with
// exactly that text, and an unlisted kind must not be Fixed.
TEST(FileKinds, FixedTexts) {
    // Turns the table round, from a text with its kinds to a kind with its text, so that the loop
    // over all positions can look up each kind directly.
    std::map<Extension, std::string> expected;
    for (const auto& [text, kinds] : Fixed_Texts()) {
        EXPECT_TRUE(text.starts_with("-- ") && text.ends_with(" --")) << text;
        // The map keeps the first text when a kind comes a second time and reports the second
        // insertion as false, so a kind listed in two rows fails with its name.
        for (Extension kind : kinds) EXPECT_TRUE(expected.emplace(kind, text).second) << Scale_Dir::Image(kind);
    }
    // Counts kinds, not rows. The same number is used in the last test of this file, so both have
    // to change together when a fixed kind is added or removed.
    EXPECT_EQ(expected.size(), 342u);
    for (int i = 0; i < Scale_Dir::Extension_Count; ++i) {
        const Scale_Dir::Kind_Description& description = Scale_Dir::Description_Of(Kind(i));
        const auto found = expected.find(Kind(i));
        // A kind missing from the table may have any reader but Fixed. This catches a fixed
        // description that was added without a matching row above.
        if (found == expected.end()) {
            EXPECT_NE(description.reader, Description_Reader::Fixed) << Scale_Dir::Image(Kind(i));
        } else {
            EXPECT_EQ(description.reader, Description_Reader::Fixed) << Scale_Dir::Image(Kind(i));
            EXPECT_EQ(description.text, found->second) << Scale_Dir::Image(Kind(i));
        }
    }
}

// Covers the kinds whose description comes from the file itself, together with the text stored for
// them besides their reader. An empty text means that no wording is stored for the kind.
TEST(FileKinds, KindsThatAreReadAndTheirFallbacks) {
    using enum Extension;
    using Read = Description_Reader;
    // Both ends of a range belong to it, and a single kind is written as first and last alike. The
    // order must follow the enumeration: with last before first the loop below would visit
    // nothing, and only the final count would show it.
    struct Case { Extension first, last; Read reader; const char* fallback; };
    const Case cases[] = {
        {AAC, WVC, Read::Audio, "-- audio file --"},
        {BMP, PNG, Read::Image, ""},
        {CLV, CLV, Read::Comment, "-- Clavier keyboard mapping --"},
        {CMD, CMD, Read::Command, "-- command file --"},
        {CNF, CNF, Read::Settings, ""}, {CONF, CONFIG, Read::Settings, ""}, {INI, INN, Read::Settings, ""},
        {SEQ, SEQ, Read::Settings, ""},
        {DEM, DEM, Read::Text_Line, "-- Gnuplot command file --"}, {GP, GP, Read::Text_Line, "-- Gnuplot command file --"},
        {GPL, GPL, Read::Text_Line, "-- Gnuplot command file --"}, {PLT, PLT, Read::Text_Line, "-- Gnuplot command file --"},
        {HTM, HTML, Read::Html, "-- html file --"},
        {MID, MID, Read::Midi, "-- midi file --"}, {KAR, KAR, Read::Midi, "-- karaoke midi file --"},
        {MIDS, MIDS, Read::Midi, "-- karaoke midi file --"}, {RMI, RMI, Read::Midi, "-- karaoke midi file --"},
        {KBM, KBM, Read::Mapping, "-- keyboard mapping file --"},
        {LST, LST, Read::List, "-- scale list file --"},
        {TUN, TUN, Read::Tuning_Dump, "-- standard TUN tuning dump --"},
        {ZIPP, ZIPP, Read::Archive, "-- zip archive --"},
        {AHK, YML, Read::Text_Line, ""},
        {ORV, PAR, Read::Scale, ""}, {NOT_KNOWN, NOT_KNOWN, Read::Scale, ""},
    };
    // Runs across all cases and isn't reset between them, so that it ends as the number of kinds
    // visited.
    int read_kinds = 0;
    for (const Case& c : cases) {
        for (int i = static_cast<int>(c.first); i <= static_cast<int>(c.last); ++i, ++read_kinds) {
            const Scale_Dir::Kind_Description& description = Scale_Dir::Description_Of(Kind(i));
            // The failure message names the kind at this position and not the range, which matters
            // in a range as long as AHK to YML with its 137 kinds.
            EXPECT_EQ(description.reader, c.reader) << Scale_Dir::Image(Kind(i));
            EXPECT_EQ(description.text, c.fallback) << Scale_Dir::Image(Kind(i));
        }
    }
    // With 342 fixed kinds out of 551, the ranges above must visit 209. A kind that is neither
    // fixed nor in a range leaves the sum short, and a kind visited twice makes it too large.
    EXPECT_EQ(read_kinds + 342, Scale_Dir::Extension_Count) << "every kind is fixed or read";
}
