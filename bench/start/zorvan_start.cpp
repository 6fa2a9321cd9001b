// The program exactly as it starts, with the start-up measurement linked in.
#include "zorvan/aplikacja/uruchom_aplikacje.h"
#include "zorvan/okno/Program1.h"

#include <memory>

int main(int argc, char** argv) {
    return zorvan::uruchom_aplikacje(argc, argv, [] { return std::make_unique<TForm1>(); });
}
