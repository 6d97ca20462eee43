// The systems that name their degrees from lists written out in full: solmisation syllables,
// Indian, Javanese, Arabic, Persian and Turkish names, German and Dutch spellings, letters, digits
// and numbered degrees with accidentals. A full list names every degree of the division; a subset
// list names some degrees of a finer division (the degrees are those of Subset_Degrees).
#include <algorithm>
#include <cstdlib>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/checked.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_private.hpp"

namespace Pitch_Notations::Detail {

namespace {

using enum Notation_Code;

// A list of names of one system. The names are separated by blanks; the words of a name are
// joined by "_" and go to the word columns (counted from 1; an empty word leaves its column
// blank); words beyond the columns follow the one before with one blank; "-" is a name of blanks
// only. The text is 8-bit Latin-1. Every name is padded with blanks to the result length.
struct Name_List {
    // The key of the list in the table built by Lists, and the argument by which its names are
    // counted: Division_Of for a full list, Subset_Degrees for a subset list. If two lists had the
    // same code, just the later one would stay in the table, because Add assigns to the entry.
    Notation_Code Code;
    // The width in characters of a finished name. It must have room for the longest last word at
    // its column: in S36 the second word starts at column 8, so the five characters of "T!!!)" end
    // at 12, which is exactly the length.
    int Length;
    // A 0 means that the word has no column of its own and follows the one before. With {1, 6, 0}
    // and length 10, "C#_Db" becomes "C#", three blanks, "Db" and three blanks. The columns must
    // leave room for the words in front of them: P12 has first words of five characters ("Lisis"),
    // so its second word starts at 7 to keep a blank between the two.
    std::array<int, 3> Columns;
    // The line breaks and the indentation inside the raw strings separate names as blanks do. In
    // the lists made of ordinary literals, a hex escape takes in the hex digits that come after
    // it, so the literal is closed and opened again: "\xC7" "ARGAH " in one piece would read the A
    // as part of the escape.
    std::string_view Names;
};

// One name per degree, 0 to n - 1.
const Name_List Full_Lists[] = {
    // T55 (and P55, which writes B for H): Pythagorean names of 55 divisions.
    {T55, 4, {1, 0, 0}, R"(C Dbb Axx Hx C# Db Ebbb Hx# Cx D Ebb Fbbb Cx# D# Eb Fbb Cxx Dx E Fb Gbbb Dx# E# F Gbb Dxx Ex
         F# Gb Abbb Ex# Fx G Abb Exx Fx# G# Ab Hbbb Fxx Gx A Hbb Cbbb Gx# A# Hb Cbb Gxx Ax H Cb Dbbb Ax# H#)"},
    {E10, 10, {1, 6, 0}, R"(C_B C#_Db D D#_Eb F_E F#_Gb G G#_Ab A A#_Bb)"},
    {S5, 10, {1, 5, 0}, R"(I_Barang II_Gulu III_Dada IV_Lima V_Nem)"},
    {P7, 10, {1, 5, 0}, R"(I_Bem II_Gulu III_Dada IV_Pelog V_Lima VI_Nem VII_Barang)"},
    {P8, 7, {1, 6, 0}, R"(C_B C#_Db D_Eb F_E F#_Gb G_Ab A A#_Bb)"},
    {C12, 10, {1, 5, 9}, R"(S__S R1__r R2_G1_R R3_G2_g G3__G M1__M M2__m P__P D1__d D2_N1_D D3_N2_n N3__N)"},
    {D12, 10, {1, 6, 0}, R"(C_Deses Cis_Des D_Eses Dis_Es E_Fes F_Geses Fis_Ges G_Ases Gis_As A_Bes Ais_B H_Ces)"},
    {DL24, 10, {1, 6, 0}, R"(C_Deses Cit_Dest Cis_Des Cist_Det D_Eses Dit_Est Dis_Es Dist_Et E_Fes Eit_Fet F_Geses Fit_Gest
         Fis_Ges Fist_Get G_Ases Git_Ast Gis_As Gist_At A_Bes Ait_Bet Ais_B Aist_Het H_Ces Hit_Cet)"},
    {S10, 4, {1, 0, 0}, R"(A B C D E F G H I J)"},
    {M11, 7, {1, 6, 0}, R"(C C#_Db D D#_Eb E_Fb F_E# F#_Gb G G#_Ab A A#_Cb)"},
    {N12, 10, {1, 6, 0}, R"(C_Deses Cis_Des D_Eses Dis_Es E_Fes F_Geses Fis_Ges G_Ases Gis_As A_Beses Ais_Bes B_Ces)"},
    {NL24, 10, {1, 6, 0}, R"(C_Deses Cit_Dest Cis_Des Cist_Det D_Eses Dit_Est Dis_Es Dist_Et E_Fes Eit_Fet F_Geses Fit_Gest
         Fis_Ges Fist_Get G_Ases Git_Ast Gis_As Gist_At A_Beses Ait_Best Ais_Bes Aist_Bet B_Ces Bit_Cet)"},
    {E9, 7, {1, 5, 0}, R"(C_Db D_Eb E_Fbb E#_Fb F_Gb G_Ab A_Bb B_Cbb B#_Cb)"},
    {W9, 7, {1, 0, 0}, R"(C D E Epsilon F G A B Beta)"},
    {F12, 7, {1, 6, 0}, R"(1 1#_2b 2 2#_3b 3_4b 4 4#_5b 5 5#_6b 6 6#_7b 7_1b)"},
    {S12, 10, {1, 6, 0}, R"(Do Di_Reu Re Ri_Meu Mi Fa Fi_Soe Sol Se_Leu La Li_Seu Si)"},
    {I12, 4, {1, 0, 0}, R"(S r R g G M M+ P d D n N)"},
    {P12, 11, {1, 7, 0}, R"(K_Leses Kis_Les L Lis_Meses Lisis_Mes M_Neses Mis_Nes N Nis_Oses Nisis_Os O_Keses Ois_Kes)"},
    {SE12, 10, {1, 6, 0}, R"(Do Di_Ra Re Ri_Me Mi Fa Fi_Se So Si_Le La Li_Te Ti)"},
    {E13, 7, {1, 5, 0}, R"(C_Dbb C#_Db D_Ebb D#_Eb E_Fbb E#_Fb F_Gbb F#_Gb G_Ab A_Bbb A#_Bb B_Cbb B#_Cb)"},
    {W16, 7, {1, 6, 0}, R"(C C#_Db D D#_Eb E Epsilon Ep#_Fb F F#_Gb G G#_Ab A A#_Bb B Beta Be#_Cb)"},
    {P15, 10, {1, 6, 0}, R"(C C#_Db D D#_Eb E_Fb F_E# F#_Gb G G#_Hb H H#_Ab A A#_Bb B B#_Cb)"},
    {P15A, 10, {1, 6, 0}, R"(C C#_Db D D#_Eb E E#_Fb F F#_Gb G G#_Hb H H#_Ab A A#_Bb B)"},
    {E18U, 7, {1, 5, 0}, R"(C_B C# Cx_Dbb Db D D# Dx_Ebb Eb F_E F#_Gbb Fx_Gb G G# Gx_Abb Ab A A#_Cbb Ax_Cb)"},
    {D15, 10, {1, 5, 0}, R"(0_1\ 1_2\\ 1/_2\ 2_3\ 3_4\\ 3/_4\ 4_5\ 5_6\\ 5/_6\ 6_7\ 7_8\\ 7/_8\ 8_9\ 9_0\\ 9/_0\)"},
    {E15, 10, {1, 6, 0}, R"(C_B C/_Db/ C#\_D\ D_Eb D/_Eb/ D#\_E\ F_E F/_Gb/ F#\_G\ G_Ab G/_Ab/ G#\_A\ A_Bb A/_Bb/ A#\_B\)"},
    {E30, 10, {1, 6, 0}, R"(C_B C>_Db> C/_Db/ C/>_D\< C#\_D\ C#<_D< D_Eb D>_Eb> D/_Eb/ D/>_E\< D#\_E\ D#<_E< F_E F>_Gb>
         F/_Gb/ F/>_G\< F#\_G\ F#<_G< G_Ab G>_Ab> G/_Ab/ G/>_A\< G#\_A\ G#<_A< A_Bb A>_Cb> A/_Bb/ A/>_C\<
         A#\_B\ A#<_C<)"},
    {W13, 7, {1, 0, 0}, R"(C B Epsilon D Gamma F E Alpha G H Beta A Delta)"},
    {AB22, 10, {1, 0, 0}, R"(A P I B Q J C R K D S L E T M F U N G V O H)"},
    {C22, 10, {1, 6, 0}, R"(C_Hbb C#_Hb H_Dbb H#_Db D D#_Ebb Dx_Eb E_Fbb E#_Fb F_Jbb F#_Jb J_Gbb J#_Gb G G#_Abb Gx_Ab A_Kbb
         A#_Kb K_Bbb K#_Bb B_Cbb B#_Cb)"},
    {D25, 10, {1, 5, 0}, R"(0_1\ 0)_1( 1_2\( 1)_2\ 1/_2( 2_3\ 2)_3( 3_4\( 3)_4\ 3/_4( 4_5\ 4)_5( 5_6\( 5)_6\ 5/_6( 6_7\ 6)_7(
         7_8\( 7)_8\ 7/_8( 8_9\ 8)_9( 9_0\( 9)_0\ 9/_0()"},
    {W23, 10, {1, 6, 0}, R"(C C#_Dbb Cx_Db D D#_Ebb Dx_Eb E Epsilon Ep#_Fbb Epx_Fb F F#_Gbb Fx_Gb G G#_Abb Gx_Ab A A#_Bbb
         Ax_Bb B Beta Be#_Cbb Bex_Cb)"},
    {F24, 8, {1, 6, 0}, R"(1_2bb 1|_2b; 1#_2b 1#|_2; 2_3bb 2|_3b; 2#_3b 2#|_3; 3_4b 3|_4; 4_5bb 4|_5b; 4#_5b 4#|_5; 5_6bb
         5|_6b; 5#_6b 5#|_6; 6_7bb 6|_7b; 6#_7b 6#|_7; 7_1b 7|_1;)"},
    {N29, 7, {1, 5, 0}, R"(A A#_Bbb Ax_Bb B B#_Cbb Bx_Cb C C#_Dbb Cx_Db D D#_Ebb Dx_Eb E E#_Fbb Ex_Fb F F#_Gbb Fx_Gb G
         G#_Hbb Gx_Hb H H#_Jbb Hx_Jb J J#_Kbb Jx_Kb K K#_Ab)"},
    {P29, 10, {1, 6, 0}, R"(C_Gxx B#_Ebbb Db_Ax# C#_Fbbb Bx_Ebb D_Axx Cx_Fbb Eb_Bx# D#_Gbbb Fb_Cx# E_Bxx Dx_Gbb F_Cxx
         E#_Abbb Gb_Dx# F#_Cxx# Ex_Abb G_Dxx Fx_Bbbb Ab_Ex# G#_Cbbb Bbb_Fx# A_Exx Gx_Cbb Bb_Fxx A#_Dbbb
         Cb_Gx# B_Fxx# Ax_Dbb)"},
    {M28, 8, {1, 6, 0}, R"(C C|_Dbb C#_Db; C#|_Db Cx_D; D D|_Ebb D#_Eb; D#|_Eb Dx_E; E_Fb; E|_Fb E#_F; F_E#| F|_Gbb F#_Gb;
         F#|_Gb Fx_G; G G|_Abb G#_Ab; G#|_Ab Gx_A; A A|_Cbb A#_Cb; A#|_Cb Ax_C;)"},
    {P27, 10, {1, 6, 0}, R"(C Gx#_Db Ax_Ebb B#_Fbb C#_Gbbb D Ax#_Eb Bx_Fb Cx_Gbb D#_Abbb E F_Bx# Cx#_Gb Dx_Abb E#_Bbbb
         F#_Cbbb G Dx#_Ab Ex_Bbb Fx_Cbb G#_Dbbb A Ex#_Bb Fx#_Cb Gx_Dbb A#_Ebbb B_Fbbb)"},
    {Z20, 7, {1, 6, 0}, R"(C C#_Db D D#_Eb E E#_Fb F F#_Gb G_Hb H_G# H#_Ib I I#_Jb J J#_Kb K K#_Ab A_Bb B_A# B#_Cb)"},
    {N22, 10, {1, 6, 0}, R"(0 0/_1\\ 0//_1\ 1_2\\ 1/_2\ 2_3\\ 2/_3\ 3_4\\ 3/_4\ 4_5\\ 4/_5\ 5 5/_6\\ 5//_6\ 6_7\\ 6/_7\ 7_8\\ 7/_8\ 8_9\\ 8/_9\ 9_0\\ 9/_0\)"},
    {R20, 7, {1, 5, 0}, R"(C C#_Dbb Cx_Db D D#_Hb H H#_Eb E E#_Fb F F#_Gb G G#_Jbb Gx_Jb J J#_Ab A A#_Bb B B#_Cb)"},
    {AB26, 10, {1, 0, 0}, R"(A B C D E F G H I J K L M N O P Q R S T U V W X Y Z)"},
    {P22, 10, {1, 6, 0}, R"(P_Q\\ P/_Q\ Q_R\\\ Q/_R\\ Q//_R\ R_S\\ R/_S\ S_T\\ S/_T\ T_U\\ T/_U\ U_V\\ U/_V\ V_W\\\ V/_W\\ V//_W\ W_X\\ W/_X\ X_Y\\ X/_Y\ Y_P\\ Y/_P\)"},
    {R13, 10, {1, 5, 0}, R"(C_Db D_Eb E_Fbb E#_Fb F_Gb G_Hb H_Jbb H#_Jb J_Kb K_Ab A_Bb B_Cbb B#_Cb)"},
    {SE15, 10, {1, 0, 0}, R"(Do Di Ru Re Me Mi Fa Fu Su Sol Le La Ta Tu Ti)"},
    {E17, 10, {1, 6, 0}, R"(C_Ax Db_B# C#_Ebb D_Fbb Eb_Cx D#_Fb E_Gbb F_Dx Gb_E# F#_Abb G_Ex Ab_Fx G#_Bbb A_Cbb Bb_Gx A#_Cb
         B_Dbb)"},
    {M17, 8, {1, 6, 0}, R"(C C#_Dbb Cx_Db D D#_Ebb Dx_Eb E_Fbb E#_Fb F_Ex F#_Gbb Fx_Gb G G#_Abb Gx_Ab A A#_Cbb Ax_Cb)"},
    {W18, 10, {1, 6, 0}, R"(C B B#_Epb Epsilon D D#_Gab Gamma F E E#_Alb Alpha G H H#_Beb Beta A A#_Deb Delta)"},
    {SE19, 10, {1, 6, 0}, R"(Do Ro_Di Ra Re Ri_Ma Me Mi Mo_Fe Fa Fi Se Sol Si_Lo Le La Ta_Li Te Ti To_Da)"},
    {Y19, 7, {1, 6, 0}, R"(C C#_Vb V_Db D_V# D#_Wb W_Eb E_W# E#_Fb F F#_Xb X_Gb G_X# G#_Yb Y_Ab A_Y# A#_Zb Z_Bb B_Z# B#_Cb)"},
    {N19, 7, {1, 6, 0}, R"(A A#_Bb B B#_Cb C C#_Db D D#_Eb E E#_Fb F F#_Gb G G#_Hb H H#_Jb J J#_Kb K_Ab)"},
    {I16, 7, {1, 6, 0}, R"(I I#_Jb J_Kb K K#_Lb L L#_Mb M_Nb N N#_Ob O O#_Pb P P#_Qb Q_Rb R_Ib)"},
    {SE17, 10, {1, 6, 0}, R"(Do Di_Ra Ru Re Ri_Me Mu Mi Fa Fi Fu_Su Sol Si_Le Lu La Li_Te Tu Ti)"},
    {O31, 8, {1, 6, 0}, R"(C C|_Db; C#_Db C#|_D; D D|_Hb D#_H; H H|_Eb; H#_Eb H#|_E; E E|_Fb E#_F; F F|_Gb; F#_Gb F#|_G; G
         G|_Jb G#_J; J J|_Ab; J#_Ab J#|_A; A A|_Bb A#_B; B B|_Cb B#_C;)"},
    {P31, 10, {1, 6, 0}, R"(C_Axx Dbb_Bx C# Db_Bx# Cx_Ebbb D_Bxx Cx#_Ebb D#_Fbbb Eb_Cxx Dx_Fbb E Dx#_Fb E#_Gbbb F_Dxx Ex_Gbb
         F# Gb_Ex# Fx_Abbb G_Exx Fx#_Abb G# Ab_Fxx Gx_Bbbb A Gx#_Bbb A#_Cbbb Bb_Gxx Ax_Cbb B Ax#_Cb
         B#_Dbbb)"},
    {S31, 10, {1, 6, 0}, R"(C Cins Cis Des Dens D Dins Dis Es Ens E Eins_Fes Eis_Fens F Fins Fis Ges Gens G Gins Gis As Ans
         A Ains Ais B Hens H Hins_Ces His_Cens)"},
    {A16, 7, {1, 6, 0}, R"(1 1#_2b 2 2#_3b 3 3#_4b 4_5b 5 5#_6b 6 6#_7b 7 7#_8b 8 8#_9b 9_1b)"},
    {A25, 7, {1, 5, 0}, R"(1 1#_2bb 1x_2b 2 2#_3bb 2x_3b 3 3#_4bb 3x_4b 4_5bb 4#_5b 5 5#_6bb 5x_6b 6 6#_7bb 6x_7b 7 7#_8bb
         7x_8b 8 8#_9bb 8x_9b 9_1bb 9#_1b)"},
    {A39, 8, {1, 6, 0}, R"(1 1/_2b\ 1#\_2b 1#_2b/ 1#/_2\ 2 2/_3b\ 2#\_3b 2#_3b/ 2#/_3\ 3 3/_4b\ 3#\_4b 3#_4b/ 3#/_4\ 4
         4/_5\ 5 5/_6b\ 5#\_6b 5#_6b/ 5#/_6\ 6 6/_7b\ 6#\_7b 6#_7b/ 6#/_7\ 7 7/_8b\ 7#\_8b 7#_8b/ 7#/_8\ 8
         8/_9b\ 8#\_9b 8#_9b/ 8#/_9\ 9 9/_1\)"},
    {A27, 7, {1, 6, 0}, R"(1 1/_2b 1#_2\ 2 2/_3b 2#_3\ 3 3/_4b 3#_4\ 4 4/_5b 4#_5\ 5 5/_6b 5#_6\ 6 6/_7b 6#_7\ 7 7/_8b
         7#_8\ 8 8/_9b 8#_9\ 9 9/_1b 9#_1\)"},
    {O16, 8, {1, 6, 0}, R"(C_Db C#_D D#_Ebb Eb_Fbb E_Fb E#_F F#_Gbb Gb_Hbb G_Hb G#_H H#_Abb Ab_Bbb A_Bb A#_B B#_Cbb Cb_Dbb)"},
    {O20, 8, {1, 6, 0}, R"(C_Db C|_D; C#_D D|_Eb D#_E; E_Fb E|_F; E#_F F|_Gb F#_G; G_Hb G|_H; G#_H H|_Ab H#_A; A_Bb A|_B;
         A#_B B|_Cb B#_C;)"},
    {Q18, 7, {1, 6, 0}, R"(A A|_B; B B|_C; C C|_D; D D|_F; F F|_G; G G|_H; H H|_J; J J|_K; K K|_A;)"},
    {O40, 9, {1, 6, 0}, R"(C_Db C|_D;; C||_D; C#_D C#|_D| D||_Eb;; D#_Eb; D#|_Eb E;;_Fb;; E;_Fb; E_Fb E|_F;; E||_F; E#_F
         E#|_F| F||_Gb;; F#_Gb; F#|_Gb G;;_Hb;; G;_Hb; G_Hb G|_H;; G||_H; G#_H G#|_H| H||_Ab;; H#_Ab;
         H#|_Ab A;;_Bb;; A;_Bb; A_Bb A|_B;; A||_B; A#_B A#|_B| B||_Cb;; B#_Cb; B#|_Cb C;;_Db;; C;_Db;)"},
    {KD, 10, {1, 6, 0}, R"(i is_les l m mis_nes n o r ris_ses s t tis_us u)"},
    {O32, 8, {1, 6, 0}, R"(C_Db C|_D;; C||_D; C#_D D|_Eb; D||_Eb D#_E;; E;_Fb; E_Fb E|_F;; E||_F; E#_F F|_Gb; F||_Gb F#_G;;
         G;_Hb; G_Hb G|_H;; G||_H; G#_H H|_Ab; H||_Ab H#_A;; A;_Bb; A_Bb A|_B;; A||_B; A#_B B|_Cb; B||_Cb
         B#_C;; C;_Db;)"},
    {Q9, 4, {1, 0, 0}, R"(A B C D F G H J K)"},
    {Q11, 4, {1, 0, 0}, R"(A B C D E F G H J K L)"},
    {O28, 8, {1, 6, 0}, R"(C_Db Bx# C#_D Ebb D# Eb_Fbb Dx E_Fb Dx# E#_F Gbb F# Gb_Hbb Fx G_Hb Fx# G#_H Abb H# Ab_Bbb Hx
         A_Bb Hx# A#_B Cbb B# Cb_Dbb Bx)"},
    {O36, 9, {1, 6, 0}, R"(C_Db C|_D;; C||_D; C#_D C#|_D| D||_Eb; D#_Eb E;;_Fb;; E;_Fb; E_Fb E|_F;; E||_F; E#_F E#|_F|
         F||_Gb; F#_Gb G;;_Hb;; G;_Hb; G_Hb G|_H;; G||_H; G#_H G#|_H| H||_Ab; H#_Ab A;;_Bb;; A;_Bb; A_Bb
         A|_B;; A||_B; A#_B A#|_B| B||_Cb; B#_Cb C;;_Db;; C;_Db;)"},
    {Q22, 7, {1, 6, 0}, R"(A A|_B; B B|_C; C C|_D; D D|_E; E E|_F; F F|_G; G G|_H; H H|_J; J J|_K; K K|_L; L L|_A;)"},
    {Q20, 7, {1, 6, 0}, R"(A_L# A#_Bb B_Ax B#_Cb C_Bx C#_Db D_Cx D#_Eb E_Fb F_E# F#_Gb G_Fx G#_Hb H_Gx H#_Jb J_Hx J#_Kb
         K_Jx K#_Lb L_Cb)"},
    {KG, 10, {1, 6, 0}, R"(i l lis_mes m n nis_os o r s sis_tes t tis_us u)"},
    {BP, 10, {1, 6, 0}, R"(C_Deses Cis_Des D_Es E_Fes F_Geses Fis_Ges G_Hes H_Jeses His_Jes J_As A_Beses Ais_Bes B_Ces)"},
    {S36, 12, {1, 8, 0}, R"(S S|)_T\Y/ S||)_TY) S/||\_T!!!) S|||)_T\!!/ SX)_T!!) S/X\_T!) T T|)_U\Y/ T||)_UY) T/||\_U!!!)
         T|||)_U\!!/ TX)_U!!) T/X\_U!) U U|)_X\Y/ U||)_XY) U/||\_X!!!) U|||)_X\!!/ UX)_X!!) U/X\_X!) X
         X|)_Y\Y/ X||)_YY) X/||\_Y!!!) X|||)_Y\!!/ XX)_Y!!) X/X\_Y!) Y Z Z|)_S\Y/ Z||)_SY) Z/||\_S!!!)
         Z|||)_S\!!/ ZX)_S!!) Z/X\_S!))"},
    {P37, 10, {1, 6, 0}, R"(C Db Ebb Fbb Ax_Gbbb B# C# D Eb Fb Gbb Bx_Abbb Cx D# E F Gb Abb Cx#_Bbbb Dx_Cbbb E# F# G Ab Bbb
         Dx#_Cbb Ex_Dbbb Fx G# A Bb Dxx_Cb Ex#_Dbb Fx#_Ebbb Gx_Fbbb A# B)"},
    {M39, 8, {1, 6, 0}, R"(C C|_Dbb C]_Db[ C#_Db; C#|_Db C#]_D[ Cx_D; D D|_Ebb D]_Eb[ D#_Eb; D#|_Eb D#]_E[ Dx_E; E_Fb;
         E|_Fb E]_F[ E#_F; F_E#| F|_Gbb F]_Gb[ F#_Gb; F#|_Gb F#]_G[ Fx_G; G G|_Abb G]_Ab[ G#_Ab; G#|_Ab
         G#]_A[ Gx_A; A A|_Cbb A]_Cb[ A#_Cb; A#|_Cb A#]_C[ Ax_C;)"},
    {P39, 10, {1, 6, 0}, R"(C Ax_Fbbb Db B# Ebb C# Ax#_Fbb D Bx_Gbbb Eb Cx Fb D# Bx#_Gbb E Cx#_Abbb F Dx Gb E# Abb F#
         Dx#_Bbbb G Ex_Cbbb Ab Fx Bbb G# Ex#_Cbb A Fx#_Dbbb Bb Gx Cb A# Dbb B Gx#_Ebbb)"},
    {D40, 10, {1, 6, 0}, R"(0_1b 0)_1v 0^_1( 1_2bv 1)_2b( 1^_2b 1#_2v 1#)_2( 2_3b 2)_3v 2^_3( 3_4bv 3)_4b( 3^_4b 3#_4v
         3#)_4( 4_5b 4)_5v 4^_5( 5_6bv 5)_6b( 5^_6b 5#_6v 5#)_6( 6_7b 6)_7v 6^_7( 7_8bv 7)_8b( 7^_8b
         7#_8v 7#)_8( 8_9b 8)_9v 8^_9( 9_0bv 9)_0b( 9^_0b 9#_0v 9#)_0()"},
    {P36, 7, {1, 6, 0}, R"(C_B# C> - C#_Db Dp - D D> - D#_Eb Ep - E_Fb E>_Fp - F_E# F> - F#_Gb Gp - G G> - G#_Ab Ap - A A>
         - A#_Bb Bp - B_Cb B>_Cp -)"},
    {Q36, 9, {1, 6, 0}, R"(C B A# Gx_Cbbb Bbbb Abb Gb F E D# Cx_Fbbb Bx_Ebbb Dbb Cb Bb A G# Fx Ex_Abbb Gbb Fb Eb D C# B#
         Ax_Dbbb Cbb Bbb Ab G F# E# Dx_Gbbb Fbb Ebb Db)"},
    {N39, 8, {1, 6, 0}, R"(A A|_Bb; A#_Bb A#|_B; B B|_Cb; B#_Cb B#|_C; C C|_Db; C#_Db C#|_D; D D|_Eb; D#_Eb D#|_E; E E|_Fb;
         E#_Fb E#|_F; F F|_Gb; F#_Gb F#|_G; G G|_Hb; G#_Hb G#|_H; H H|_Jb; H#_Jb H#|_J; J J|_Kb; J#_Kb
         J#|_K; K K|_Ab K#_A;)"},
    {P32, 10, {1, 6, 0}, R"(C Db Gx#_Ebb Ax_Fbb B#_Gbbb C# D Eb Fb Bx_Gbb Cx_Abbb D# E F Bx#_Gb Cx#_Abb Dx_Bbbb E#_Cbbb F# G
         Ab Dx#_Bbb Ex_Cbb Fx_Dbbb G# A Bb Ex#_Cb Fx#_Dbb Gx_Ebbb A#_Fbbb B)"},
    {KL, 10, {1, 6, 0}, R"(i is_les l m n nis_oes o r ris_ses s t tis_us u)"},
    // Every spelling on the chain of fifths within a number of sharps and flats (P41: three of
    // each), the sharper one first.
    {P41, 10, {1, 6, 0}, R"(C B# Ax#_Ebbb Db C# Bx_Fbbb Ebb D Cx Bx#_Fbb Eb D# Cx#_Gbbb Fb E Dx Gbb F E# Dx#_Abbb Gb F# Ex
         Abb G Fx Ex#_Bbbb Ab G# Fx#_Cbbb Bbb A Gx Cbb Bb A# Gx#_Dbbb Cb B Ax Dbb)"},
    {P42, 10, {1, 6, 0}, R"(C Db Ebb Fbb Gx#_Gbbb Ax B# C# D Eb Fb Gbb Ax#_Abbb Bx Cx D# E F Gb Abb Bx#_Bbbb Cx#_Cbbb Dx E#
         F# G Ab Bbb Cbb Dx#_Dbbb Ex Fx G# A Bb Cb Dbb Ex#_Ebbb Fx#_Fbbb Gx A# B)"},
    {P43, 10, {1, 6, 0}, R"(C Dbb Bx C# Db Bx#_Ebbb Cx D Ebb Cx#_Fbbb D# Eb Fbb Dx E Fb Dx#_Gbbb E# F Gbb Ex F# Gb Ex#_Abbb
         Fx G Abb Fx# G# Ab Bbbb Gx A Bbb Gx#_Cbbb A# Bb Cbb Ax B Cb Ax#_Dbbb B#)"},
    {P45, 10, {1, 6, 0}, R"(C Dbbb_Bx# C# Dbb_Bxx Cx Db Cx#_Ebbbb D Ebbb_Cxx D# Ebb Dx_Fbbbb Eb Fbbb_Dx# E Fbb_Dxx E# Fb
         Ex_Gbbbb F Gbbb_Ex# F# Gbb_Exx Fx Gb Fx#_Abbbb G Abbb_Fxx G# Abb Gx Ab Gx#_Bbbbb A Bbbb_Gxx A#
         Bbb Ax_Cbbbb Bb Cbbb_Ax# B Cbb_Axx B# Cb Bx_Dbbbb)"},
    {P46, 10, {1, 5, 0}, R"(C Ebbb B# Db Ax#_Fbbb C# Ebb Bx_Gbbbb D Fbb Cx Eb Bx#_Gbbb D# Fb Cx#_Abbbb E Gbb Dx F Abbb E# Gb
         Dx#_Bbbbb F# Abb Ex_Cbbbb G Bbbb Fx Ab Ex#_Cbbb G# Bbb Fx#_Dbbbb A Cbb Gx Bb Dbbb A# Cb
         Gx#_Ebbbb B Dbb Ax_Fbbbb)"},
    {P49, 10, {1, 5, 0}, R"(C Gx#_Gbbbb Db Ax Ebb B# Fbb C# Gbbb D Ax#_Abbbb Eb Bx Fb Cx Gbb D# Abbb E Bx#_Bbbbb F Cx#_Cbbbb
         Gb Dx Abb E# Bbbb F# Cbbb G Dx#_Dbbbb Ab Ex Bbb Fx Cbb G# Dbbb A Ex#_Ebbbb Bb Fx#_Fbbbb Cb Gx
         Dbb A# Ebbb B Fbbb)"},
    {P50, 10, {1, 5, 0}, R"(C Bx Dbb C# Bx# Db Cx Ebbb D Cx# Ebb D# Fbbb Eb Dx Fbb E Dx# Fb E# Gbbb F Ex Gbb F# Ex# Gb Fx
         Abbb G Fx# Abb G# Fxx Ab Gx Bbbb A Gx# Bbb A# Cbbb Bb Ax Cbb B Ax# Cb B# Dbbb)"},
    {P53, 10, {1, 5, 0}, R"(C B# Ax# Ebbb Db C# Bx Axx_Fbbb Ebb D Cx Bx# Fbb Eb D# Cx# Bxx_Gbbb Fb E Dx Cxx Gbb F E# Dx#
         Abbb Gb F# Ex Dxx Abb G Fx Ex# Bbbb Ab G# Fx# Exx_Cbbb Bbb A Gx Fxx Cbb Bb A# Gx# Dbbb Cb B Ax
         Gxx Dbb)"},
    {P54A, 10, {1, 5, 0}, R"(C C# Cx Cx# Cxx_Dbbbb Dbbb Dbb Db D D# Dx Dx# Dxx_Ebbbb Ebbb Ebb Eb E E# Ex Ex#_Fbbbb Exx_Fbbb
         Fbb Fb F F# Fx Fx# Fxx_Gbbbb Gbbb Gbb Gb G G# Gx Gx# Gxx_Abbbb Abbb Abb Ab A A# Ax Ax# Axx_Bbbbb
         Bbbb Bbb Bb B B# Bx Bx#_Cbbbb Bxx_Cbbb Cbb Cb)"},
    {P56, 4, {1, 0, 0}, R"(C Ax Fbbb Db B# Gxx Ebb C# Ax# Fbb D Bx Gbbb Eb Cx Axx Fb D# Bx# Gbb E Cx# Abbb F Dx Bxx Gb E#
         Cxx Abb F# Dx# Bbbb G Ex Cbbb Ab Fx Dxx Bbb G# Ex# Cbb A Fx# Dbbb Bb Gx Exx Cb A# Fxx Dbb B Gx#
         Ebbb)"},
    {P59, 10, {1, 5, 0}, R"(C Fxx Db Gx# Ebb Ax Fbb B# Gbbb C# Abbbb D Gxx Eb Ax# Fb Bx Gbb Cx Abbb D# Bbbbb E Axx_Cbbbb F
         Bx# Gb Cx# Abb Dx Bbbb E# Cbbb F# Bxx_Dbbbb G Cxx Ab Dx# Bbb Ex Cbb Fx Dbbb G# Ebbbb A Dxx_Fbbbb
         Bb Ex# Cb Fx# Dbb Gx Ebbb A# Fbbb B Exx_Gbbbb)"},
    {P63, 10, {1, 0, 0}, R"(C Ebbb Gxx B# Db Fbbb Ax# C# Ebb Gbbbb Bx D Fbb Axx Cx Eb Gbbb Bx# D# Fb Abbbb Cx# E Gbb Bxx Dx
         F Abbb Cxx E# Gb Bbbbb Dx# F# Abb Cbbbb Ex G Bbbb Dxx Fx Ab Cbbb Ex# G# Bbb Dbbbb Fx# A Cbb Exx
         Gx Bb Dbbb Fxx A# Cb Ebbbb Gx# B Dbb Fbbbb Ax)"},
    {P64, 10, {1, 0, 0}, R"(C Dbbb Bx# C# Dbb Ebbbbb Cx Db Ebbbb Cx# D Ebbb Cxx D# Ebb Fbbbb Dx Eb Fbbb Dx# E Fbb Dxx E# Fb
         Gbbbb Ex F Gbbb Ex# F# Gbb Exx Fx Gb Abbbb Fx# G Abbb Fxx G# Abb Bbbbbb Gx Ab Bbbbb Gx# A Bbbb
         Gxx A# Bbb Cbbbb Ax Bb Cbbb Ax# B Cbb Axx B# Cb Dbbbb Bx)"},
    {P65, 11, {1, 6, 0}, R"(C B# Ax# Gxx#_Fbbbb Ebbb Db C# Bx Axx_Gbbbbb Fbbb Ebb D Cx Bx# Axx#_Gbbbb Fbb Eb D# Cx#
         Bxx_Abbbbb Gbbb Fb E Dx Cxx Bxx#_Abbbb Gbb F E# Dx# Cxx#_Bbbbbb Abbb Gb F# Ex Dxx_Cbbbbb Bbbbb
         Abb G Fx Ex# Dxx#_Cbbbb Bbbb Ab G# Fx# Exx_Dbbbbb Cbbb Bbb A Gx Fxx Exx#_Dbbbb Cbb Bb A# Gx#
         Fxx#_Ebbbbb Dbbb Cb B Ax Gxx_Fbbbbb Ebbbb Dbb)"},
    // Nine digit nominals, seven large steps and two small ones (after 4 and after 9); each
    // large and each small step spelled as the first ones are.
    {A41, 8, {1, 6, 0}, R"(1 1/_2b\ 1#\_2b 1#_2b/ 1#/_2\ 2 2/_3b\ 2#\_3b 2#_3b/ 2#/_3\ 3 3/_4b\ 3#\_4b 3#_4b/ 3#/_4\ 4
         4/_5b/ 4#\_5\ 5 5/_6b\ 5#\_6b 5#_6b/ 5#/_6\ 6 6/_7b\ 6#\_7b 6#_7b/ 6#/_7\ 7 7/_8b\ 7#\_8b 7#_8b/
         7#/_8\ 8 8/_9b\ 8#\_9b 8#_9b/ 8#/_9\ 9 9/_1b/ 9#\_1\)"},
    {A55, 8, {1, 6, 0}, R"(1 1/_2b( 1)_2b\ 1#\_2b 1#_2b/ 1#/_2( 1#)_2\ 2 2/_3b( 2)_3b\ 2#\_3b 2#_3b/ 2#/_3( 2#)_3\ 3 3/_4b(
         3)_4b\ 3#\_4b 3#_4b/ 3#/_4( 3#)_4\ 4 4/_5( 4)_5\ 5 5/_6b( 5)_6b\ 5#\_6b 5#_6b/ 5#/_6( 5#)_6\ 6
         6/_7b( 6)_7b\ 6#\_7b 6#_7b/ 6#/_7( 6#)_7\ 7 7/_8b( 7)_8b\ 7#\_8b 7#_8b/ 7#/_8( 7#)_8\ 8 8/_9b(
         8)_9b\ 8#\_9b 8#_9b/ 8#/_9( 8#)_9\ 9 9/_1( 9)_1\)"},
    {A57, 9, {1, 6, 0}, R"(1 1|_2bb 1||_2b;; 1#_2b; 1#|_2b 1#||_2;; 1x_2; 2 2|_3bb 2||_3b;; 2#_3b; 2#|_3b 2#||_3;; 2x_3; 3
         3|_4bb 3||_4b;; 3#_4b; 3#|_4b 3#||_4;; 3x_4; 4 4|_5b 4||_5;; 4#_5; 5 5|_6bb 5||_6b;; 5#_6b;
         5#|_6b 5#||_6;; 5x_6; 6 6|_7bb 6||_7b;; 6#_7b; 6#|_7b 6#||_7;; 6x_7; 7 7|_8bb 7||_8b;; 7#_8b;
         7#|_8b 7#||_8;; 7x_8; 8 8|_9bb 8||_9b;; 8#_9b; 8#|_9b 8#||_9;; 8x_9; 9 9|_1b 9||_1;; 9#_1;)"},
    {A62, 10, {1, 7, 0}, R"(1 1/_2b(\ 1)_2b( 1#\_2b\ 1#_2b 1#/_2b/ 1#)_2( 1#)/_2\ 2 2/_3b(\ 2)_3b( 2#\_3b\ 2#_3b 2#/_3b/
         2#)_3( 2#)/_3\ 3 3/_4b(\ 3)_4b( 3#\_4b\ 3#_4b 3#/_4b/ 3#)_4( 3#)/_4\ 4 4/_5( 4)_5\ 5 5/_6b(\ 5)_6b(
         5#\_6b\ 5#_6b 5#/_6b/ 5#)_6( 5#)/_6\ 6 6/_7b(\ 6)_7b( 6#\_7b\ 6#_7b 6#/_7b/ 6#)_7( 6#)/_7\ 7
         7/_8b(\ 7)_8b( 7#\_8b\ 7#_8b 7#/_8b/ 7#)_8( 7#)/_8\ 8 8/_9b(\ 8)_9b( 8#\_9b\ 8#_9b 8#/_9b/
         8#)_9( 8#)/_9\ 9 9/_1( 9)_1\)"},
    {A62A, 8, {1, 6, 0}, R"(1 1|_2b( 1)_2b; 1)|_2b 1))_2(( 1#_2(; 1#|_2( 1#)_2; 2 2|_3b( 2)_3b; 2)|_3b 2))_3(( 2#_3(; 2#|_3(
         2#)_3; 3 3|_4b( 3)_4b; 3)|_4b 3))_4(( 3#_4(; 3#|_4( 3#)_4; 4 4|_5( 4)_5; 5 5|_6b( 5)_6b; 5)|_6b
         5))_6(( 5#_6(; 5#|_6( 5#)_6; 6 6|_7b( 6)_7b; 6)|_7b 6))_7(( 6#_7(; 6#|_7( 6#)_7; 7 7|_8b( 7)_8b;
         7)|_8b 7))_8(( 7#_8(; 7#|_8( 7#)_8; 8 8|_9b( 8)_9b; 8)|_9b 8))_9(( 8#_9(; 8#|_9( 8#)_9; 9 9|_1(
         9)_1;)"},
    {A66, 11, {1, 7, 0}, R"(1 1|_2b;;; 1||_2b;; 1|||_2b; 1#_2b 1#|_2;;; 1#||_2;; 1#|||_2; 2 2|_3b;;; 2||_3b;; 2|||_3b; 2#_3b
         2#|_3;;; 2#||_3;; 2#|||_3; 3 3|_4b;;; 3||_4b;; 3|||_4b; 3#_4b 3#|_4;;; 3#||_4;; 3#|||_4; 4 4|_5b
         4||_5;;; 4|||_5;; 4#_5; 5 5|_6b;;; 5||_6b;; 5|||_6b; 5#_6b 5#|_6;;; 5#||_6;; 5#|||_6; 6 6|_7b;;;
         6||_7b;; 6|||_7b; 6#_7b 6#|_7;;; 6#||_7;; 6#|||_7; 7 7|_8b;;; 7||_8b;; 7|||_8b; 7#_8b 7#|_8;;;
         7#||_8;; 7#|||_8; 8 8|_9b;;; 8||_9b;; 8|||_9b; 8#_9b 8#|_9;;; 8#||_9;; 8#|||_9; 9 9|_1b 9||_1;;;
         9|||_1;; 9#_1;)"},
    // Four equal parts of the octave, C-E, E-G, G-A and A-C, each spelled as the first.
    {O44, 9, {1, 6, 0}, R"(C_Db C|_D;; C||_D; C#_D C#|_D| D||_Ebb D#_Eb;; D#|_Eb; Eb_Fbb E;;_Fb;; E;_Fb; E_Fb E|_F;; E||_F;
         E#_F E#|_F| F||_Gbb F#_Gb;; F#|_Gb; Gb_Hbb G;;_Hb;; G;_Hb; G_Hb G|_H;; G||_H; G#_H G#|_H|
         H||_Abb H#_Ab;; H#|_Ab; Ab_Bbb A;;_Bb;; A;_Bb; A_Bb A|_B;; A||_B; A#_B A#|_B| B||_Cbb B#_Cb;;
         B#|_Cb; Cb_Dbb C;;_Db;; C;_Db;)"},
    {O48, 9, {1, 6, 0}, R"(C_Db C|_Dvv C^_Dv; C^|_Dv C^^_D; C#_D C#|_D| D^_Eb D^|_Evv D^^_Ev; D#_Ev D#|_E; E_Fb E|_Fvv
         E^_Fv; E^|_Fv E^^_F; E#_F E#|_F| F^_Gb F^|_Gvv F^^_Gv; F#_Gv F#|_G; G_Hb G|_Hvv G^_Hv; G^|_Hv
         G^^_H; G#_H G#|_H| H^_Ab H^|_Avv H^^_Av; H#_Av H#|_A; A_Bb A|_Bvv A^_Bv; A^|_Bv A^^_B; A#_B
         A#|_B| B^_Cb B^|_Cvv B^^_Cv; B#_Cv B#|_C;)"},
    {O52, 9, {1, 6, 0}, R"(C_Db C|_Dv; C^_Dv C^|_D; C#_D C#|_D| C#^_D^ C#^|_D^| D#_Eb; Eb_Fbb Ev;_Fbv; Ev_Fbv E;_Fb; E_Fb
         E|_Fv; E^_Fv E^|_F; E#_F E#|_F| E#^_F^ E#^|_F^| F#_Gb; Gb_Hbb Gv;_Hbv; Gv_Hbv G;_Hb; G_Hb G|_Hv;
         G^_Hv G^|_H; G#_H G#|_H| G#^_H^ G#^|_H^| H#_Ab; Ab_Bbb Av;_Bbv; Av_Bbv A;_Bb; A_Bb A|_Bv; A^_Bv
         A^|_B; A#_B A#|_B| A#^_B^ A#^|_B^| B#_Cb; Cb_Dbb Cv;_Dbv; Cv_Dbv C;_Db;)"},
    {O56, 9, {1, 6, 0}, R"(C_Db C|_Dvv C^_Dv; C^|_Dv C^^_D; C#_D C#|_D| C#^_D^ C#^|_D^| D^^_Eb Evv_Fbvv Ev;_Fbv; Ev_Fbv
         E;_Fb; E_Fb E|_Fvv E^_Fv; E^|_Fv E^^_F; E#_F E#|_F| E#^_F^ E#^|_F^| F^^_Gb Gvv_Hbvv Gv;_Hbv;
         Gv_Hbv G;_Hb; G_Hb G|_Hvv G^_Hv; G^|_Hv G^^_H; G#_H G#|_H| G#^_H^ G#^|_H^| H^^_Ab Avv_Bbvv
         Av;_Bbv; Av_Bbv A;_Bb; A_Bb A|_Bvv A^_Bv; A^|_Bv A^^_B; A#_B A#|_B| A#^_B^ A#^|_B^| B^^_Cb
         Cvv_Dbvv Cv;_Dbv; Cv_Dbv C;_Db;)"},
    {O60, 9, {1, 6, 0}, R"(C_Db C|_Dv; C^_Dv C^|_D; C#_D C#|_D| C#^_D^ C#^|_D^| D#_Ebv; D#|_Ebv Eb;_Fbb; Eb_Fbb Ev;_Fbv;
         Ev_Fbv E;_Fb; E_Fb E|_Fv; E^_Fv E^|_F; E#_F E#|_F| E#^_F^ E#^|_F^| F#_Gbv; F#|_Gbv Gb;_Hbb;
         Gb_Hbb Gv;_Hbv; Gv_Hbv G;_Hb; G_Hb G|_Hv; G^_Hv G^|_H; G#_H G#|_H| G#^_H^ G#^|_H^| H#_Abv;
         H#|_Abv Ab;_Bbb; Ab_Bbb Av;_Bbv; Av_Bbv A;_Bb; A_Bb A|_Bv; A^_Bv A^|_B; A#_B A#|_B| A#^_B^
         A#^|_B^| B#_Cbv; B#|_Cbv Cb;_Dbb; Cb_Dbb Cv;_Dbv; Cv_Dbv C;_Db;)"},
    // Nine letters C D H E F G J A B over four large and five small steps.
    {O53, 8, {1, 6, 0}, R"(C C/_Db; C|_Db\ C|/_Db C#_D;\ C#/_D; C#|_D\ D D/_Hb D|_H;\ D|/_H; D#_H\ H H/_Eb; H|_Eb\ H|/_Eb
         H#_E;\ H#/_E; H#|_E\ E E/_Fb E|_F;\ E|/_F; E#_F\ F F/_Gb; F|_Gb\ F|/_Gb F#_G;\ F#/_G; F#|_G\ G
         G/_Jb G|_J;\ G|/_J; G#_J\ J J/_Ab; J|_Ab\ J|/_Ab J#_A;\ J#/_A; J#|_A\ A A/_Bb A|_B;\ A|/_B;
         A#_B\ B B/_Cb B|_C;\ B|/_C; B#_C\)"},
    {O75, 10, {1, 7, 0}, R"(C C^_Db; C/_Db\ C|_Dbv C|^_Db C|/_D;\ C#_D;v C#^_D; C#/_D\ C#|_Dv D D^_Hb D/_H;\ D|_H;v D|^_H;
         D|/_H\ D#_Hv H H^_Eb; H/_Eb\ H|_Ebv H|^_Eb H|/_E;\ H#_E;v H#^_E; H#/_E\ H#|_Ev E E^_Fb E/_F;\ E|_F;v
         E|^_F; E|/_F\ E#_Fv F F^_Gb; F/_Gb\ F|_Gbv F|^_Gb F|/_G;\ F#_G;v F#^_G; F#/_G\ F#|_Gv G G^_Jb
         G/_J;\ G|_J;v G|^_J; G|/_J\ G#_Jv J J^_Ab; J/_Ab\ J|_Abv J|^_Ab J|/_A;\ J#_A;v J#^_A; J#/_A\ J#|_Av
         A A^_Bb A/_B;\ A|_B;v A|^_B; A|/_B\ A#_Bv B B^_Cb B/_C;\ B|_C;v B|^_C; B|/_C\ B#_Cv)"},
    {O84, 10, {1, 7, 0}, R"(C C/_Db;\ C^_Db; C|_Dbv C|/_Db\ C|^_Db C#_D;v C#/_D;\ C#^_D; C#|_Dv C#|/_D\ D D/_Hb\ D^_Hb
         D|_H;v D|/_H;\ D|^_H; D#_Hv D#/_H\ H H/_Eb;\ H^_Eb; H|_Ebv H|/_Eb\ H|^_Eb H#_E;v H#/_E;\ H#^_E;
         H#|_Ev H#|/_E\ E E/_Fb\ E^_Fb E|_F;v E|/_F;\ E|^_F; E#_Fv E#/_F\ F F/_Gb;\ F^_Gb; F|_Gbv F|/_Gb\ F|^_Gb
         F#_G;v F#/_G;\ F#^_G; F#|_Gv F#|/_G\ G G/_Jb\ G^_Jb G|_J;v G|/_J;\ G|^_J; G#_Jv G#/_J\ J J/_Ab;\ J^_Ab;
         J|_Abv J|/_Ab\ J|^_Ab J#_A;v J#/_A;\ J#^_A; J#|_Av J#|/_A\ A A/_Bb\ A^_Bb A|_B;v A|/_B;\ A|^_B;
         A#_Bv A#/_B\ B B/_Cb\ B^_Cb B|_C;v B|/_C;\ B|^_C; B#_Cv B#/_C\)"},
    // Ten letters A to K: nine steps of 5 and a last one of 3.
    {N48, 8, {1, 6, 0}, R"(A A|_Bbb A#_Bb; A#|_Bb Ax_B; B B|_Cbb B#_Cb; B#|_Cb Bx_C; C C|_Dbb C#_Db; C#|_Db Cx_D; D D|_Ebb
         D#_Eb; D#|_Eb Dx_E; E E|_Fbb E#_Fb; E#|_Fb Ex_F; F F|_Gbb F#_Gb; F#|_Gb Fx_G; G G|_Hbb G#_Hb;
         G#|_Hb Gx_H; H H|_Jbb H#_Jb; H#|_Jb Hx_J; J J|_Kbb J#_Kb; J#|_Kb Jx_K; K K|_Ab K#_A;)"},
    // Six letters C D E F G A over whole tones and the semitone E-F (B passed over).
    {M45, 9, {1, 6, 0}, R"(C C|_Dbb; C]_Dbb C#_Db[ C#|_Db; C#]_Db Cx_D[ Cx|_D; D D|_Ebb; D]_Ebb D#_Eb[ D#|_Eb; D#]_Eb Dx_E[
         Dx|_E; E_Fb[ E|_Fb; E]_Fb E#_F[ E#|_F; F_E#] F|_Gbb; F]_Gbb F#_Gb[ F#|_Gb; F#]_Gb Fx_G[ Fx|_G; G
         G|_Abb; G]_Abb G#_Ab[ G#|_Ab; G#]_Ab Gx_A[ Gx|_A; A A|_Cbb; A]_Cbb A#_Cb[ A#|_Cb; A#]_Cb Ax_C[
         Ax|_C;)"},
    {M50, 10, {1, 7, 0}, R"(C C|_Dbb C]_Db[; C|]_Db[ C#_Db; C#|_Db C#]_D[; C#|]_D[ Cx_D; D D|_Ebb D]_Eb[; D|]_Eb[ D#_Eb;
         D#|_Eb D#]_E[; D#|]_E[ Dx_E; E_Fb; E|_Fb E]_F[; E|]_F[ E#_F; F_E#| F|_Gbb F]_Gb[; F|]_Gb[ F#_Gb;
         F#|_Gb F#]_G[; F#|]_G[ Fx_G; G G|_Abb G]_Ab[; G|]_Ab[ G#_Ab; G#|_Ab G#]_A[; G#|]_A[ Gx_A; A
         A|_Cbb A]_Cb[; A|]_Cb[ A#_Cb; A#|_Cb A#]_C[; A#|]_C[ Ax_C;)"},
    // Seven syllables PA RA GA SA BA LA DA, raised by the vowels e, eu, i and lowered by o, u, ou.
    {S43, 10, {1, 6, 0}, R"(PA pe peu pi ro ru rou RA re reu ri go gu gou GA ge_so geu_su gi_sou SA se seu si bo bu bou BA
         be beu bi lo lu lou LA le leu li do du dou DA de_po deu_pu di_pou)"},
};

// The names of the degrees of Subset_Degrees, in the same order.
const Name_List Subset_Lists[] = {
    {P5, 11, {1, 5, 0}, R"(I_Barang V_Galimer IV_Bem III_Panelu II_Kenong)"},
    {A17, 7, {1, 6, 0}, R"(A_YH B G D E W Z H T Y YA YB YG YD YE YW YZ)"},
    {P17, 4, {1, 0, 0}, R"(C Db Dp D Eb Ep E F F> F> F# Gp G Ab Ap A Bb Bp B)"},
    {T17, 5, {1, 0, 0}, R"(Do Do#3 Reb4 Re Mib Mib2 Mi Fa Fa#3 Solb4 Sol Lab Lab2 La Sib Sib2 Si)"},
    {I22, 10, {1, 6, 0}, R"(Sa r1_ra r2_ri R3_ru R4_re g1_ga g2_gi G3_gu G4_ge Ma ma2_mi ma3_mu ma4_me Pa d1_dha d2_dhi
         D3_dhu D4_dhe n1_na n2_ni N3_nu N4_ne)"},
    {IN22, 10, {1, 6, 0}, R"(Sa_sa ra ru Re_re Ri_ri ge gi Ga_ga Gu_gu Ma_ma Mu_mu me mi Pa_pa de di Da_da Du_du na nu Ni_ni
         Ne_ne)"},
    {T24, 10, {1, 6, 0}, R"(C_Dbb C|_Db= C#_Db C#|_Db- C##_Dd D_Ebb D|_Eb= D#_Eb D#|_Eb- D##_Ed E_Dx E| Fd F_Gbb F|_Gb=
         F#_Gb F#|_Gb- F##_Gd G_Abb G|_Ab= G#_Ab G#|_Ab- G##_Ad A_Bbb A|_Bb= A#_Bb A#|_Bb- A##_Bd B_Ax B|
         Cd)"},
    {YA31, 10, {1, 6, 0}, R"(C_Dbb C|_Db= C|_Db= C#_Db C#|_Db- C##_Dd C##_Dd D_Ebb D|_Eb= D#_Eb D#|_Eb- D#|_Eb- D##_Ed E_Fb
         E|_Fb- E#_Fd E#_Fd F_Gbb F|_Gb= F|_Gb= F#_Gb F#|_Gb- F##_Gd G_Abb G|_Ab= G#_Ab G#_Ab G#|_Ab-
         G##_Ad G##_Ad A_Bbb A|_Bb= A#_Bb A#|_Bb- A#|_Bb- A##_Bd B_Cb B_Cb B|_Cb- B#_Cd)"},
    {YA36, 10, {1, 6, 0}, R"(C_Dbb C|_Db= C<_Db+ C#_Db C>_Db- C##_Dd D_Ebb D|_Eb= D<_Eb+ D#_Eb D>_Eb- D##_Ed E_Dx E|_Fb-
         E<_Fd F_Gbb F|_Gb= F<_Gb+ F#_Gb F>_Gb- F##_Gd G_Abb G|_Ab= G<_Ab+ G#_Ab G>_Ab- G##_Ad A_Bbb
         A|_Bb= A<_Bb+ A#_Bb A>_Bb- A##_Bd B_Ax B|_Cb- B<_Cd)"},
    {A34, 6, {1, 0, 0}, R"(A B J D E V Z H T Y YA YB YJ YD YE YV YZ YH YT K KA KB KJ KD KE KV KZ KH KT L LA LB LJ LD LE)"},
    {A34N, 14, {1, 0, 0},
     "YEGAH "
     "Pes_Beyati "
     "Pes_Hisar "
     "ASIRAN "
     "Acem_Asiran "
     "ARAK "
     "Gevast "
     "RAST "
     "Suri "
     "Zirgule "
     "D\xDC" "GAH "
     "K\xFC" "rdi/Nihavend "
     "SEGAH "
     "Buselik "
     "\xC7" "ARGAH "
     "Saba "
     "Hicaz/Uzzal "
     "NEVA "
     "Beyati "
     "Hisar "
     "H\xDC" "SEYNI "
     "Acem "
     "EVE "
     "Mahur "
     "GERDANIYE "
     "Sehnaz "
     "(Zirgule.1) "
     "MUHAYYER "
     "S\xFC" "nb\xFC" "le "
     "TIZ_SEGAH "
     "Tiz_Buselik "
     "TIZ_\xC7" "ARGAH "
     "Tiz_Saba "
     "Tiz_Hicaz "
     "TIZ_NEVA "
    },
    {T48N, 15, {1, 0, 0},
     "KABA_\xC7" "\xC2" "RG\xC2" "H "
     "Kaba_N\xEE" "m_Hic\xE2" "z "
     "Kaba_Hic\xE2" "z "
     "Kaba_Dik_Hic\xE2" "z "
     "YEG\xC2" "H "
     "Kaba_N\xEE" "m_His\xE2" "r "
     "Kaba_His\xE2" "r "
     "Kaba_Dik_His\xE2" "r "
     "H\xDC" "SEYN\xCE" "_AS\xCE" "R\xC2" "N "
     "ACEM_AS\xCE" "R\xC2" "N "
     "Dik_Acem_As\xEE" "r\xE2" "n "
     "Irak "
     "Gevest "
     "Dik_Gevest "
     "R\xC2" "ST "
     "N\xEE" "m_Zirg\xFB" "le "
     "Zirg\xFB" "le "
     "Dik_Zirg\xFB" "le "
     "D\xDC" "G\xC2" "H "
     "K\xFC" "rd\xEE" " "
     "Dik_K\xFC" "rd\xEE" " "
     "Seg\xE2" "h "
     "B\xDB" "SELIK "
     "Dik_B\xFB" "selik "
     "\xC7" "\xC2" "RG\xC2" "H "
     "N\xEE" "m_Hic\xE2" "z "
     "Hic\xE2" "z "
     "Dik_Hic\xE2" "z "
     "NEV\xC2" " "
     "N\xEE" "m_His\xE2" "r "
     "His\xE2" "r "
     "Dik_His\xE2" "r "
     "H\xDC" "SEYN\xCE" " "
     "ACEM "
     "Dik_Acem "
     "Evi\xE7" " "
     "M\xE2" "h\xFB" "r "
     "Dik_M\xE2" "h\xFB" "r "
     "GERD\xC2" "NIYE "
     "N\xEE" "m_Sehn\xE2" "z "
     "Sehn\xE2" "z "
     "Dik_Sehn\xE2" "z "
     "MUHAYYER "
     "S\xFC" "nb\xFC" "le "
     "Dik_S\xFC" "nb\xFC" "le "
     "T\xEE" "z_Seg\xE2" "h "
     "T\xCE" "Z_B\xDB" "SELIK "
     "T\xEE" "z_Dik_B\xFB" "selik "
     "T\xCE" "Z_\xC7" "\xC2" "RG\xC2" "H "
    },
};

// Cuts Text at either of two separator characters; a caller with a single separator passes it
// twice. Neighbouring separators give empty parts, and so does one at the end, so "S__S" cut at
// "_" gives "S", "" and "S". The result has at least one part, an empty one for an empty text. The
// parts are views into Text and are valid only as long as the characters behind it.
std::vector<std::string_view> Split(std::string_view Text, char Separator_1, char Separator_2) {
    std::vector<std::string_view> Parts;
    // The start of the part being cut. It is at most the size of Text, reached when the last
    // character is a separator; substr accepts that position and gives an empty view.
    size_t I = 0;
    for (;;) {
        const size_t J = Text.find_first_of(std::string{Separator_1, Separator_2}, I);
        // Without a further separator the part is the whole rest of the text. For "C#_Db" the
        // first round finds J = 2 and cuts "C#"; the second starts at 3, finds nothing, cuts "Db"
        // and returns.
        Parts.push_back(Text.substr(I, J == std::string_view::npos ? std::string_view::npos : J - I));
        if (J == std::string_view::npos) return Parts;
        // Steps over the separator itself. Starting again at J would find the same character and
        // the loop would not end.
        I = J + 1;
    }
}

// The names of a list laid out in their columns, each of the result length.
std::vector<std::string> Laid_Out(const Name_List& List) {
    // The order of the written names is kept, since the position in this vector is the index by
    // which Name_At finds a name later. Moving, adding or dropping a name in a list shifts the
    // names after it.
    std::vector<std::string> Names;
    for (std::string_view Name : Split(List.Names, ' ', '\n')) {
        // Runs of blanks, and a line break with the indentation after it, come out of Split as
        // empty parts and are no names. A degree without a name therefore can't be left out of a
        // list; it needs the "-", as the third name of P36 has it.
        if (Name.empty()) continue;
        // The cell begins as blanks only, so whatever the words don't cover is padding already,
        // and a "-" needs no more work than this.
        std::string Cell(static_cast<size_t>(List.Length), ' ');
        if (Name != "-") {
            // The place, counted from 0, for a word without a column of its own. It is 0 for the
            // first word and moves on with each word written.
            size_t Next = 0;
            // Empty words must stay in the result here, unlike empty names above, because the
            // position of a word selects its column. In C12 "S__S" has an empty second word, so
            // the second S is word 2 and goes to column 9, not to column 5.
            const std::vector<std::string_view> Words = Split(Name, '_', '_');
            for (size_t W = 0; W < Words.size(); ++W) {
                // A word takes its own column if it has one, less 1 to count from 0, and otherwise
                // the place after the word before. In T48N, with {1, 0, 0}, "Kaba_Dik_His\xE2r"
                // puts the words at 0, 5 and 9. The size is tested first, so that a fourth word
                // doesn't read past the end of Columns.
                const size_t Column = W < List.Columns.size() && List.Columns[W] != 0
                                          ? static_cast<size_t>(List.Columns[W]) - 1
                                          : Next;
                // Keeps the cell at its length: a replace that runs over the end would make the
                // string longer, and the names of a list would no longer have one width. A word
                // may end exactly at the border, as the last word of "Dik_Acem_As\xEEr\xE2n" does:
                // 9 + 6 = 15 characters in T48N. Only the end of the cell is tested; the room
                // between two words is up to the columns of the list.
                if (Column + Words[W].size() > Cell.size())
                    throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-name_lists", 1));
                // Replaces as many blanks as the word has characters, so the size of the cell
                // doesn't change. An empty word replaces nothing and leaves its column blank.
                Cell.replace(Column, Words[W].size(), Words[W]);
                // One more than the end of the word, which leaves a blank before a word that
                // follows without a column. The value may lie past the end of the cell; that
                // matters only if another such word comes, and then the test above raises the
                // error.
                Next = Column + Words[W].size() + 1;
            }
        }
        // Blank cells from "-" are added like the others, so they count as names and keep the
        // degrees after them at their right index.
        Names.push_back(std::move(Cell));
    }
    return Names;
}

// A list in its finished form, as the lookups use it. Names doesn't hold the width in a form that
// would serve for a blank result, so the width is stored beside it.
struct Laid_Out_List {
    // The width of the names, needed to build a blank name of the same width for a pitch that gets
    // none.
    int Length;
    // For a full list the index is the degree itself; for a subset list it is the position of the
    // degree in Subset_Degrees, not the degree.
    std::vector<std::string> Names;
};

// Every list, laid out once at first use.
const std::map<Notation_Code, Laid_Out_List>& Lists() {
    // A local static is built by the first call, and the language makes other threads wait until
    // it is done. If a list is faulty, the exception leaves the table unbuilt and the next call
    // tries again, so one bad list makes the lookups of the other systems fail too. Once built,
    // the table is const and lives to the end of the program, so references into it stay valid.
    static const std::map<Notation_Code, Laid_Out_List> Table = [] {
        std::map<Notation_Code, Laid_Out_List> T;
        // A list must name exactly the degrees of its system.
        auto Add = [&](const Name_List& List, size_t Count) {
            // The layout comes before the count, so a word that is too long is reported with raise
            // point 1 and a wrong number of names with raise point 4.
            std::vector<std::string> Names = Laid_Out(List);
            // Without this test a missing name would shift the names behind it by a degree and
            // show up only as wrong notation. Repeated names count one by one: YA31 writes
            // "C|_Db=" twice because two of its degrees have that name.
            if (Names.size() != Count) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-name_lists", 4));
            // The names are moved, not copied, into the entry; the local vector isn't used after
            // this.
            T[List.Code] = {List.Length, std::move(Names)};
        };
        // A full list has one name for each step of the division, so E10 with its ten names needs
        // a division of 10.
        for (const Name_List& List : Full_Lists) Add(List, static_cast<size_t>(Division_Of(List.Code)));
        // A subset list is measured by the number of degrees it names, not by the finer division.
        // This equal size is what lets Subset_Name use a position in Subset_Degrees as an index
        // into the names.
        for (const Name_List& List : Subset_Lists) Add(List, Subset_Degrees(List.Code).size());
        return T;
    }();
    return Table;
}

// The entry of a system that has a list of its own. E5, N28 and P55 have none and would raise the
// error here, so Listed_Name puts the code of the lending system in their place first. The
// reference points into the lasting table and can be kept.
const Laid_Out_List& List_Of(Notation_Code Code) {
    const auto Found = Lists().find(Code);
    // Tested before the use of Found, because the end iterator must not be dereferenced.
    if (Found == Lists().end()) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-name_lists", 2));
    return Found->second;
}

// The name at a position from 0 to the number of names less 1; any other index raises
// CONSTRAINT_ERROR, so a degree that was not reduced to its range doesn't read outside the vector.
const std::string& Name_At(const Laid_Out_List& List, int Index) {
    // The size is turned into an int for the comparison. Compared as unsigned, a negative index
    // would become a very large number.
    if (Index < 0 || Index >= static_cast<int>(List.Names.size()))
        throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-name_lists", 3));
    return List.Names[static_cast<size_t>(Index)];
}

// The name of a degree of a subset system, blank for a degree it does not name.
std::string Subset_Name(Name_Frame& F) {
    // Fetched before anything is decided about the pitch, because even a blank result needs the
    // width of the list. A subset system without a list raises the error here.
    const Laid_Out_List& List = List_Of(F.Code);
    const std::string Blank(static_cast<size_t>(List.Length), ' ');
    // A pitch not marked exact gets the blank name at once, before its size is rounded to a step;
    // otherwise it would show the name of a degree that it merely lies near.
    if (!F.Exact) return Blank;
    const double Step = F.Result.Step;
    // The number of steps in the whole size, octaves included. The reduction to one octave or two
    // comes later, because the special cases below need the unreduced count.
    int K = Scale_Math::Rounded_Quotient(F.Size, Step);
    if (F.Code == YA31) {
        // A fifth somewhat flat of 93 steps is still the fifth of 93 steps.
        const double Reduced = Scale_Math::Float_Mod(F.Size, 1.0);
        // The upper limit is 93/159 of an octave and the lower one 92.35/159. A size of 92.4 steps
        // would round to 92, and this makes it 93. Only the remainder is changed and the octave
        // kept: K = 92 gives 92 + 93 - 92 = 93, and K = 251, an octave higher, gives 251 + 93 - 92
        // = 252 = 159 + 93.
        if (Reduced >= 0.5808176100628931 && Reduced < 0.5849056603773585) K = Checked::Add(K, 93 - Checked::Mod(K, 159));
    }
    // The degree within one division, which is the final one for the systems not treated below.
    int D = Checked::Mod(K, F.Division);
    // The names of these three lists run through two octaves (35, 35 and 49 names), so the count
    // is reduced by the steps in two octaves, 2.0 / Step, and a note and its octave can have
    // different names. A count equal to the division is kept as it stands: where the division
    // itself spans the two octaves, the reduction would make it 0 and the top note would get the
    // name of the lowest.
    if (F.Code == A34 || F.Code == A34N || F.Code == T48N)
        D = K == F.Division ? F.Division : Checked::Mod(K, Scale_Math::Rounded_Quotient(2.0, Step));
    // Gives the degrees 86 to 91 the same lookup as 92, so a pitch of 88 steps gets the result of
    // 92. It has to come after the reduction, since the limits are degrees within one octave, and
    // after the adjustment of the fifth, whose 93 lies outside this range.
    if (F.Code == YA31 && D >= 86 && D <= 91) D = 92;
    // The degrees stand in the same order as the names of the list; the search below turns a
    // degree into a position and the position into a name.
    const std::span<const int> Degrees = Subset_Degrees(F.Code);
    auto Found = std::find(Degrees.begin(), Degrees.end(), D);
    // With a tolerance above 1.0, a degree of T48N that has no name of its own takes the nearest
    // one that has. The other systems, and T48N with a smaller tolerance, go on to the blank name.
    if (Found == Degrees.end() && F.Code == T48N && F.Tolerance > 1.0) {
        // Found is the end iterator at this point and can't be dereferenced, so the first degree
        // becomes the candidate for the comparison. The loop replaces it only by a strictly nearer
        // one, so of two equally near degrees the earlier in the list wins: for D = 10 between 8
        // and 12, in that order, 8 stays.
        Found = Degrees.begin();
        for (auto I = Degrees.begin(); I != Degrees.end(); ++I)
            if (std::abs(*I - D) < std::abs(*Found - D)) Found = I;
    }
    // A degree without a name is a normal case in a subset system, not an error, so the answer is
    // blanks of the full width.
    if (Found == Degrees.end()) return Blank;
    // The distance from the start is the index of the name. It is in range because Lists accepted
    // the list only with as many names as there are degrees.
    return Name_At(List, static_cast<int>(Found - Degrees.begin()));
}

}  // namespace

// Whether Listed_Name has a source of names for the system. The three systems that borrow their
// names are tested by hand, as the table has no entry under their codes. For any other code the
// first call builds the whole table, and an error in a list can come out here.
bool Has_Name_List(Notation_Code Code) {
    return Code == E5 || Code == N28 || Code == P55 || Lists().contains(Code);
}

// The name of the pitch in the frame, padded to the width of the list it comes from. Full systems
// use the ready degree F.Degree, while subset systems work out their own degree from the size and
// the step.
std::string Listed_Name(Name_Frame& F) {
    // Subset systems must leave here: their lists are indexed by position, so the code below would
    // take the degree for an index and find a wrong name or none.
    if (Is_Subset_System(F.Code)) return Subset_Name(F);
    // E5 names its degrees as the even degrees of E10, N28 by the first names of N29, P55 by
    // the names of T55.
    const Notation_Code Source = F.Code == E5 ? E10 : F.Code == N28 ? N29 : F.Code == P55 ? T55 : F.Code;
    // Doubling turns a degree of E5 into the one of E10 at the same place in the octave: degree 3
    // becomes index 6, which is "G". N28 needs no change of index; its degrees 0 to 27 leave the
    // last of the 29 names, "K#_Ab", unused.
    const int Index = F.Code == E5 ? Checked::Mul(2, F.Degree) : F.Degree;
    // Looked up by the source, so E5, N28 and P55 also take the width of the list they borrow
    // from.
    const Laid_Out_List& List = List_Of(Source);
    // S5 and P7 give the name of their degree to a pitch that is not exact as well; the other
    // systems answer with blanks.
    if (!F.Exact && F.Code != S5 && F.Code != P7) return std::string(static_cast<size_t>(List.Length), ' ');
    // A copy, because the change for P55 below must not reach the shared table, where T55 would
    // then read its names with B too.
    std::string Name = Name_At(List, Index);
    // Replaces the note letter only: flats are written with a small b, so "Hbb" becomes "Bbb". The
    // names of T55 contain no capital B, so no two notes fall together, and the width stays the
    // same.
    if (F.Code == P55) std::replace(Name.begin(), Name.end(), 'H', 'B');
    return Name;
}

// Chooses one of seven degrees, 0 to 6, from a step count K and corrects the choice by the size in
// cents within the octave. The corrections act on the borders of the degrees 2, 5 and 6; a
// remainder of 0, 2 or 6 is returned unchanged.
int P7_Degree(int K, double Size) {
    // Seven steps make an octave here, so K = 8 gives the same degree 1 as K = 1.
    int R = Checked::Mod(K, 7);
    // Size is in octaves. It is rounded to whole cents before the reduction, so a size just under
    // the octave, such as 1199.7 cents, becomes 1200 and then 0. For K = 8 and a size of 1.2 the
    // result is 1440 - 1200 = 240 cents; that is above 235, so degree 1 becomes 2, while 228 cents
    // would leave it at 1.
    const int C = Checked::Mod(Checked::Round(Size * 1200.0), 1200);
    if ((R == 1 && C > 235) || (R == 3 && C <= 446))
        R = 2;
    else if (R == 4 && C > 758)
        R = 5;
    else if (R == 5 && C > 927)
        R = 6;
    // At most one correction has been made, as the branches exclude each other: a remainder of 4
    // at 930 cents becomes 5 and is not tested again against 927, while a remainder of 5 at 930
    // cents becomes 6. A remainder of 3 is the one that can go down, to 2 at 446 cents or less.
    return R;
}

}  // namespace Pitch_Notations::Detail
