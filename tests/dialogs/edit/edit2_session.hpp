// The fixture of the scale editor's window tests: the dialogs' session with the editor's options
// and modes reset, the editor opened on a just scale, the grid's selection made to order and the
// working scale as one line.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "gui/edit_grid.hpp"
#include "gui/edit_values.hpp"

class Edit2_Session : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        namespace E = Edit2_Dialog_Pkg::Callbacks;
        E::Settings = {};
        E::Keep_Edits = false;
        E::Play_On = false;
        E::Interval_Mode = E::Relative_Mode = false;
        Edit2_Dialog_Pkg::Value_History().clear();
    }
    // The windows closed and the options reset, before the session ends.
    void Close_Editor() {
        Window_Registry::Close_All();
        Gui_Test::Pump();
        Edit2_Dialog_Pkg::Callbacks::Settings = {};
        Edit2_Dialog_Pkg::Callbacks::Play_On = false;
    }
    void TearDown() override {
        Close_Editor();
        Dialog_Session::TearDown();
    }
    // The editor on the just scale 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1.
    Edit2_Dialog_Pkg::Edit2_Dialog_Record& Open_Just() {
        Type("clear");
        for (const char* p : {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}) Type(std::string("append ") + p);
        Main_Window_Pkg::Find_Menu_Item("Edit", "_Edit scale")->activate();
        Gui_Test::Pump();
        if (Edit2_Dialog_Pkg::Edit2_Dialog() == nullptr) throw std::runtime_error("no editor: " + Status());
        return *Edit2_Dialog_Pkg::Edit2_Dialog();
    }
    // The working scale's pitches, degree 0 first, separated by blanks.
    static std::string Working() {
        namespace E = Edit2_Dialog_Pkg::Callbacks;
        std::string text;
        for (int32_t d = 0; d <= Scale_Bounded::Length(E::Working_Scale()); ++d)
            text += (d > 0 ? " " : "") + E::Copy_Image(Scale_Bounded::Pitch_Of(E::Working_Scale(), d));
        return text;
    }
    // Exactly the rows of these degrees selected.
    static void Select(std::initializer_list<int32_t> degrees) {
        Edit2_Dialog_Pkg::Edit2_Dialog_Record& w = *Edit2_Dialog_Pkg::Edit2_Dialog();
        w.Selection->unselect_all();
        for (int32_t d : degrees) w.Selection->select(Edit2_Dialog_Pkg::Callbacks::Find_Row(d));
        Gui_Test::Pump();
    }
};
