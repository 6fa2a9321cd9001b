// Zorvan: estimates a police officer's monthly pension.

#include "Program1.h"
#include "uruchom.h"

#include <memory>

int main(int argc, char** argv) {
    return zorvan::uruchom(argc, argv, [] {
        auto Form1 = std::make_unique<TForm1>();
        return Form1;
    });
}
