// The root of our exceptions. Their text is Chinese UTF-8, fit to be shown to the user as it stands.
#pragma once

#include <stdexcept>
#include <string>

namespace revoz {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number needs more places than its field has.
class ValueTooWide : public Error {
public:
    ValueTooWide() : Error("數值超出欄位範圍") {}
};

/// A text holds a character that Big5 lacks.
class NotBig5 : public Error {
public:
    explicit NotBig5(const std::string& character) : Error("「" + character + "」不在Big5字集內,無法儲存") {}
};

} // namespace revoz
