// The error display: the box that tells the user why an action stopped.
#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace zorvan {

// The text the error box shows for an error, or nothing for a silent abort (`EAbort`).
// The program's own errors show their message with the full-stop rule of
// `komunikat_do_wyswietlenia`; any other error (a foreign std::exception, a thrown int) shows an
// empty text, since its wording was never meant for the user.
std::optional<QString> tekst_bledu(const std::exception_ptr& blad);

// Shows `blad` to the user: releases the mouse grab if a widget holds it, then, unless the error
// is a silent abort, a modal box captioned with the application's title ("Zorvan"), the critical
// icon, the message and one OK button. When the box closes, the window that was active and the
// widget that had the focus get them back. Never throws: it is the last stop of every error.
void ShowException(const std::exception_ptr& blad) noexcept;

} // namespace zorvan
