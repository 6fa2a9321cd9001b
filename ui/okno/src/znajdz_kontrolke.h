// The window's boxes by the names of the fields they are bound to.
#pragma once

#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvan {

// The child of `okno` of type T named `nazwa`. The names come from calc's field set and the
// window's layout separately; a name that one of them changed without the other would leave a
// box unbound, and the first press of START would write through a null pointer. Making the
// window fails instead, naming the box.
template <typename T> T* znajdz_kontrolke(const QWidget& okno, std::string_view nazwa) {
    T* kontrolka =
        okno.findChild<T*>(QString::fromLatin1(nazwa.data(), static_cast<qsizetype>(nazwa.size())));
    if (kontrolka == nullptr)
        throw std::logic_error("the window has no box named " + std::string(nazwa));
    return kontrolka;
}

} // namespace zorvan
