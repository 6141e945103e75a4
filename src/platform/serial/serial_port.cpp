/*
 * Sends short messages to a serial device through QSerialPort. sendToPort opens the port, writes
 * and closes it again for each message, on whichever SerialPort it is given. openSerialDevice
 * supplies the one backed by QSerialPort, which asks its naming function for the device at each
 * open.
 */
#include "platform/serial/serial_port.h"

#include <QSerialPort>

namespace revoz {

namespace {

class DevicePort : public SerialPort {
public:
    explicit DevicePort(std::function<QString(int)> device) : device_(std::move(device)) {}

    bool open() override {
        serial_.setPortName(device_(port));
        serial_.setFlowControl(handshake == Handshake::Hardware   ? QSerialPort::HardwareControl
                               : handshake == Handshake::Software ? QSerialPort::SoftwareControl
                                                                  : QSerialPort::NoFlowControl);
        return serial_.open(QIODevice::WriteOnly);
    }

    bool write(std::string_view bytes) override {
        if (!serial_.isOpen())
            return false;
        // Qt only queues the bytes here, so the loop below drains the queue. A wait that fails or
        // passes 1000 ms ends it.
        const qint64 written = serial_.write(bytes.data(), qint64(bytes.size()));
        // The display takes a few dozen bytes; wait for them so that closing does not cut them off.
        while (serial_.bytesToWrite() > 0)
            if (!serial_.waitForBytesWritten(1000))
                break;
        // True only when Qt took every byte and none is still queued.
        return written == qint64(bytes.size()) && serial_.bytesToWrite() == 0;
    }

    void close() override { serial_.close(); }

private:
    std::function<QString(int)> device_;
    QSerialPort serial_;
};

} // namespace

QString serialDeviceOf(int port) {
#ifdef _WIN32
    return QString("COM%1").arg(port);
#else
    // Port 1 becomes /dev/ttyS0, and so do 0 and negative numbers.
    return QString("/dev/ttyS%1").arg(std::max(port - 1, 0));
#endif
}

std::unique_ptr<SerialPort> openSerialDevice(std::function<QString(int)> device) {
    return std::make_unique<DevicePort>(std::move(device));
}

bool sendToPort(SerialPort& serial, int port, std::string_view bytes) {
    serial.port = port;
    // Put back whether or not the port opened.
    const SerialPort::Handshake kept = serial.handshake;
    serial.handshake = SerialPort::Handshake::None;
    const bool opened = serial.open();
    const bool sent = opened && serial.write(bytes);
    serial.handshake = kept;
    if (opened)
        serial.close();
    return sent;
}

} // namespace revoz
