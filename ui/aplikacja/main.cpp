// Zorvan: estimates a police officer's monthly pension.

#include "zorvan/aplikacja/uruchom_aplikacje.h"
#include "zorvan/okno/Program1.h"

#include <memory>

int main(int argc, char** argv) {
    return zorvan::uruchom_aplikacje(argc, argv, [] {
        auto Form1 = std::make_unique<TForm1>();
        return Form1;
    });
}
