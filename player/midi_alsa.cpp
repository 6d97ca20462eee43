/*
 * Plays through the ALSA sequencer. Each listing opens a client of its own, walks the other
 * clients' ports and closes it again; a device index is a position in such a fresh list. Opening
 * an output keeps one client whose port is connected to the destination, and the send methods turn
 * MIDI bytes into events for that port's subscribers. Thru needs an open output, because its link
 * is made through the same client and ends at the stored destination.
 */
#include "player/midi_alsa.hpp"

#include <alsa/asoundlib.h>

namespace Tembrix {

namespace {

// The error handler of alsa-lib prints to the standard error stream; a machine without a
// sequencer is no error of the player's.
void Quiet_Errors(const char*, int, const char*, int, const char*, ...) {}

snd_seq_t* Open_Client(int mode) {
    // A static initialiser runs once, so the handler is in place before the first open and is not
    // set again by later calls.
    static const bool quiet = (snd_lib_error_set_handler(Quiet_Errors), true);
    (void)quiet;
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", mode, 0) < 0) return nullptr;
    snd_seq_set_client_name(seq, "Tembrix");
    return seq;
}

// The list is built anew, so an index can mean another port once devices come or go. A negative
// index takes the first port; one past the end, or an empty list, gives nothing.
std::optional<Midi_Alsa_Back_End::Port> Port_At(bool outputs, int32_t index) {
    const std::vector<Midi_Alsa_Back_End::Port> ports = Midi_Alsa_Back_End::List_Ports(outputs);
    if (index < 0) index = 0;
    if (size_t(index) >= ports.size()) return std::nullopt;
    return ports[size_t(index)];
}

// Makes or removes the link between two ports, neither of which has to belong to seq. Removing
// needs the same sender and destination that made it.
bool Subscribe(snd_seq_t* seq, int sender_client, int sender_port, int dest_client, int dest_port, bool on) {
    snd_seq_port_subscribe_t* subscription = nullptr;
    snd_seq_port_subscribe_alloca(&subscription);
    snd_seq_addr_t sender{uint8_t(sender_client), uint8_t(sender_port)};
    snd_seq_addr_t dest{uint8_t(dest_client), uint8_t(dest_port)};
    snd_seq_port_subscribe_set_sender(subscription, &sender);
    snd_seq_port_subscribe_set_dest(subscription, &dest);
    return (on ? snd_seq_subscribe_port(seq, subscription) : snd_seq_unsubscribe_port(seq, subscription)) >= 0;
}

}  // namespace

Midi_Alsa_Back_End::~Midi_Alsa_Back_End() { Close_Output(); }

std::vector<Midi_Alsa_Back_End::Port> Midi_Alsa_Back_End::List_Ports(bool outputs) {
    std::vector<Port> ports;
    snd_seq_t* seq = Open_Client(SND_SEQ_OPEN_DUPLEX);
    if (seq == nullptr) return ports;
    const int own = snd_seq_client_id(seq);
    // A port needs both bits: one that can be written to but not subscribed to is left out of the
    // outputs.
    const unsigned wanted = outputs ? SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE
                                    : SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    // The query returns the next client above the number given, so -1 starts before client 0. The
    // port query below works the same way and is restarted for each client.
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(seq, client) >= 0) {
        const int id = snd_seq_client_info_get_client(client);
        const std::string client_name = snd_seq_client_info_get_name(client);
        // The player's own client, for listing and while it plays (its port can be read from).
        if (id == SND_SEQ_CLIENT_SYSTEM || id == own || client_name == "Tembrix") continue;
        snd_seq_port_info_set_client(port, id);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(seq, port) >= 0) {
            if ((snd_seq_port_info_get_capability(port) & wanted) != wanted) continue;
            // Such a port does not allow other clients to route it.
            if ((snd_seq_port_info_get_capability(port) & SND_SEQ_PORT_CAP_NO_EXPORT) != 0) continue;
            ports.push_back({id, snd_seq_port_info_get_port(port), client_name + ":" + snd_seq_port_info_get_name(port)});
        }
    }
    snd_seq_close(seq);
    return ports;
}

bool Midi_Alsa_Back_End::Open_Output(int32_t index) {
    // Done before the lookup, so a failed open also leaves the earlier output closed.
    Close_Output();
    const std::optional<Port> destination = Port_At(true, index);
    if (!destination) return false;
    seq_ = Open_Client(SND_SEQ_OPEN_OUTPUT);
    if (seq_ == nullptr) return false;
    port_ = snd_seq_create_simple_port(seq_, "Tembrix", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                       SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    // The port is tested first, so no connection is tried from an invalid one. Closing the client
    // on failure also removes a port already made.
    if (port_ < 0 || snd_seq_connect_to(seq_, port_, destination->client, destination->port) < 0) {
        snd_seq_close(seq_);
        seq_ = nullptr;
        port_ = -1;
        return false;
    }
    // Kept because Open_Thru links to this address and Close_Thru must name it again to undo the
    // link.
    destination_ = *destination;
    return true;
}

bool Midi_Alsa_Back_End::Open_Thru(int32_t index) {
    Close_Thru();
    if (seq_ == nullptr) return false;
    const std::optional<Port> source = Port_At(false, index);
    if (!source || !Subscribe(seq_, source->client, source->port, destination_.client, destination_.port, true))
        return false;
    thru_source_ = source;
    return true;
}

void Midi_Alsa_Back_End::Close_Thru() {
    // Uses the stored source rather than its index, which may point to another port by now.
    if (seq_ != nullptr && thru_source_)
        Subscribe(seq_, thru_source_->client, thru_source_->port, destination_.client, destination_.port, false);
    thru_source_.reset();
}

bool Midi_Alsa_Back_End::Close_Output() {
    if (seq_ == nullptr) return false;
    // Must come while seq_ is still open. The link joins two other clients' ports, so it would
    // outlast this client and go on playing.
    Close_Thru();
    snd_seq_drain_output(seq_);
    const bool closed = snd_seq_close(seq_) == 0;
    seq_ = nullptr;
    port_ = -1;
    return closed;
}

bool Midi_Alsa_Back_End::Send_Short(uint8_t status, uint8_t data1, uint8_t data2) {
    if (seq_ == nullptr) return false;
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    snd_seq_ev_set_source(&event, port_);
    // Addressed to whoever is subscribed to the port, and sent without a queue, so there is no
    // scheduling delay.
    snd_seq_ev_set_subs(&event);
    snd_seq_ev_set_direct(&event);
    const int channel = status & 0x0F;
    data1 &= 0x7F;
    data2 &= 0x7F;
    switch (status & 0xF0) {
        case 0x80: snd_seq_ev_set_noteoff(&event, channel, data1, data2); break;
        case 0x90: snd_seq_ev_set_noteon(&event, channel, data1, data2); break;
        case 0xA0: snd_seq_ev_set_keypress(&event, channel, data1, data2); break;
        case 0xB0: snd_seq_ev_set_controller(&event, channel, data1, data2); break;
        case 0xC0: snd_seq_ev_set_pgmchange(&event, channel, data1); break;
        case 0xD0: snd_seq_ev_set_chanpress(&event, channel, data1); break;
        // Joins two 7-bit halves, low half first, and moves the centre to 0: low 0 and high 64
        // give 8192 - 8192 = 0, while 127 and 127 give 8191.
        case 0xE0: snd_seq_ev_set_pitchbend(&event, channel, (data2 << 7 | data1) - 8192); break;
        // System messages (0xF0 and up) and bytes below 0x80 are not sent.
        default: return false;
    }
    return snd_seq_event_output_direct(seq_, &event) >= 0;
}

bool Midi_Alsa_Back_End::Send_Long(const uint8_t* bytes, size_t length) {
    if (seq_ == nullptr) return false;
    if (length == 0) return true;
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    snd_seq_ev_set_source(&event, port_);
    snd_seq_ev_set_subs(&event);
    snd_seq_ev_set_direct(&event);
    // The event only points to the caller's bytes, which must stay valid until the direct output
    // below returns.
    snd_seq_ev_set_sysex(&event, unsigned(length), const_cast<uint8_t*>(bytes));
    return snd_seq_event_output_direct(seq_, &event) >= 0;
}

int32_t Midi_Alsa_Back_End::Output_Count() { return int32_t(List_Ports(true).size()); }
int32_t Midi_Alsa_Back_End::Input_Count() { return int32_t(List_Ports(false).size()); }

std::optional<std::string> Midi_Alsa_Back_End::Output_Name(int32_t index) {
    // Port_At would take a negative index as the first port and give its name.
    if (index < 0) return std::nullopt;
    std::optional<Port> port = Port_At(true, index);
    if (!port) return std::nullopt;
    return port->name;
}

std::optional<std::string> Midi_Alsa_Back_End::Input_Name(int32_t index) {
    if (index < 0) return std::nullopt;
    std::optional<Port> port = Port_At(false, index);
    if (!port) return std::nullopt;
    return port->name;
}

}  // namespace Tembrix
