// A serial port that the program writes to, such as a customer pole display. Tests put a capturing stand-in or a
// pseudo-terminal in place of the device.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace revoz {

class SerialPort {
public:
    enum class Handshake { None, Hardware, Software };

    virtual ~SerialPort() = default;

    /// The port's number, from 1 (COM1, or the first serial device).
    int port = 1;
    Handshake handshake = Handshake::None;

    /// False when the port is missing or busy.
    virtual bool open() = 0;
    /// False when not all bytes went out.
    virtual bool write(std::string_view bytes) = 0;
    virtual void close() = 0;
};

/// The device behind a port number: "COM<n>" on Windows, else /dev/ttyS<n − 1>.
QString serialDeviceOf(int port);

/// A real port. `device` turns the port number into the device's name.
std::unique_ptr<SerialPort> openSerialDevice(std::function<QString(int)> device = serialDeviceOf);

/// Sends one message: the port set, handshaking off while it is sent and put back after, the port closed again.
/// False, with nothing sent, when the port cannot be opened.
bool sendToPort(SerialPort& serial, int port, std::string_view bytes);

} // namespace revoz
