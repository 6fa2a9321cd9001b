// The program exactly as it starts, with the start-up measurement linked in.
#include "Program1.h"
#include "uruchom.h"

#include <memory>

int main(int argc, char** argv) {
    return zorvan::uruchom(argc, argv, [] { return std::make_unique<TForm1>(); });
}
