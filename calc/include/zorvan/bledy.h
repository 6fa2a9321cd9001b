// Errors that end a calculation run.
//
// A run never catches these: the first one raised ends it at once, the result fields keep what
// the run wrote before, and the front end shows the message (the window in its error box, the
// command line on stderr). Messages carry no final full stop; `komunikat_do_wyswietlenia` adds
// it by the error box's rule. A sentence that ends where that rule adds none, after a closing
// parenthesis, carries its own (the wrong date's).
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace zorvan {

// Base of every error the program raises itself; carries the message text.
class Exception : public std::exception {
public:
    explicit Exception(std::string komunikat) : komunikat_(std::move(komunikat)) {}
    const char* what() const noexcept override { return komunikat_.c_str(); }
    const std::string& Message() const noexcept { return komunikat_; }

private:
    std::string komunikat_;
};

// A text that is not a number: "'%s' is not a valid floating point value".
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError dla_tekstu(std::string_view tekst);
    // A text that is not a date of joining the service, quoted as given: "'TEXT' nie jest
    // poprawną datą (RRRR-MM-DD lub DD.MM.RRRR)." The sentence closes after the parenthesis,
    // where the error box's rule adds no full stop, so the message carries its own.
    static EConvertError dla_daty(std::string_view tekst);
};

// Arithmetic errors of the numeric model.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

// A value that rounds beyond the single-precision range when it is stored.
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// A tax whose nearest integer lies outside the signed 64-bit range of the rounding.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// A silent abort: the error display shows nothing for it. The calculation never raises one.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

// The text the error box shows for a message: a full stop is appended unless the message is
// empty or its last character's code is 46 (the full stop) or less.
//   "Floating point overflow"  -> "Floating point overflow."
//   "Done."                    -> "Done."
//   "Why?!"                    -> "Why?!"      ('!' is 33)
//   "Zapłać ł"                 -> "Zapłać ł."  (a non-ASCII last letter is above 46)
//   ""                         -> ""
std::string komunikat_do_wyswietlenia(std::string_view komunikat);

} // namespace zorvan
