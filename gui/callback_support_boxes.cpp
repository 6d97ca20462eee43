// The internal-error boxes: the fatal box, which saves the current scale first and after which
// the program ends, and the box that reports a fault and lets the program go on.
#include <cxxabi.h>
#include <glib.h>

#include <cstdlib>
#include <memory>

#include "interpreter/version_strings.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/errors.hpp"
#include "gui/callback_support.hpp"
#include "gui/main_window.hpp"
#include "gui/message_box.hpp"
#include "desktop/scale_desktop.hpp"
#include "notation/pitch_notations.hpp"

namespace Callback_Support {

namespace {

// Where the internal-error boxes ask users to report a fault.
constexpr const char* Support_Contact = "the Orvel issue tracker";

// Turns a compiler's type name into readable text: with the Itanium ABI "St12out_of_range" becomes
// "std::out_of_range". __cxa_demangle returns a malloc'd buffer, so the unique_ptr must release it
// with std::free and not delete. When demangling fails the raw name is returned, so the box still
// has something to report.
std::string Demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(name);
}

// The text goes in as an argument to "%s" and not as the format itself, because a failure message
// may hold percent signs that g_log would otherwise read as conversions.
void Log_Warning(const std::string& text) { g_log("Orvel", G_LOG_LEVEL_WARNING, "%s", text.c_str()); }

std::string T(const char* text) { return Orvel_Intl::Translate(text); }

std::string Version_And_Notation() {
    return T("Version") + " " + std::string(Version_Strings::Version) + "\n" + T("Notation system:") + " " +
           Pitch_Notations::Current_Code();
}

}  // namespace

// Rethrows the stored exception so that the catch clauses can sort it by type; no exception leaves
// through those clauses. Both boxes rely on the order of the pair: name first, message second.
std::pair<std::string, std::string> Failure_Name_And_Message(std::exception_ptr failure) {
    try {
        // Rethrowing a null exception_ptr is undefined, so a null one skips the throw and reaches
        // the last return, with the same answer as an exception of unknown type.
        if (failure) std::rethrow_exception(failure);
    } catch (const Orvel_Error& e) {
        // This clause stands before the std::exception one so that the program's own errors give
        // their own full name and message.
        return {e.Full_Name(), e.Message()};
    } catch (const std::exception& e) {
        // typeid on a reference to a polymorphic class gives the dynamic type, so a
        // std::invalid_argument is reported under that name and not as std::exception.
        return {Demangled(typeid(e).name()), e.what()};
    } catch (...) {
        return {"unknown exception", ""};
    }
    return {"unknown exception", ""};
}

void Fatal_Error_Box(std::exception_ptr failure) {
    const auto [name, message] = Failure_Name_And_Message(failure);
    const std::string failure_text = message + "\n" + name;
    // Logged before the save and the box, so the failure is on record even if one of those goes
    // wrong in turn.
    Log_Warning(failure_text);
    const std::string saved = Scale_Desktop::Save_On_Fatal_Error();
    std::string text = T("Orvel bug detected, please report to") + " " + Support_Contact + "\n" +
                       T("with a detailed description of what you were doing plus the") + "\n" +
                       T("saved scale, if any, and the following message:") + "\n" + failure_text + "\n" +
                       Version_And_Notation() + "\n";
    // The box names the file that was written; an empty scale is not saved, and the box says so.
    if (saved.empty())
        text += T("The program needs to be closed. The current scale is empty: nothing was saved.");
    else
        text += T("The program needs to be closed, but your current scale was saved to") + "\n" + saved;
    Message_Box::Request request;
    request.kind = Message_Box::Kind::Error;
    request.message = text;
    request.title = T("Orvel bug");
    request.buttons = Message_Box::Quit;
    request.default_button = Message_Box::OK;
    request.parent = Main_Window_Pkg::Main_Window;
    Message_Box::Show(request);
}

// Logs the failure in both cases; with show false that is all it does. The log entry is one line,
// message before name: a failed std::stoi gives "stoi: std::invalid_argument" with libstdc++.
void Bug_Report_Box(std::exception_ptr failure, bool show) {
    const auto [name, message] = Failure_Name_And_Message(failure);
    const std::string failure_text = message + ": " + name;
    Log_Warning(failure_text);
    if (!show) return;
    Message_Box::Request request;
    request.kind = Message_Box::Kind::Information;
    request.message = T("Orvel bug detected, please report to") + " " + Support_Contact + "\n" +
                      T("with a detailed description of what you were doing plus the") + " " +
                      T("following message:") + "\n" + failure_text + "\n" + T("Version") + " " +
                      std::string(Version_Strings::Version);
    request.buttons = Message_Box::OK | Message_Box::Help;
    request.default_button = Message_Box::OK;
    Message_Box::Show(request);
}

}  // namespace Callback_Support
