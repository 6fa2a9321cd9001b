// A main for a fuzz target without libFuzzer: every file named on the command line, and every
// file in a directory named there, goes once through the target's LLVMFuzzerTestOneInput, in
// the order of their paths. A broken invariant aborts (niezmienniki.h), so exit status 0 means
// that every input held.
//
//   fuzz_csv korpus/fuzz_csv [more files or directories]

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> pliki_wejsc(int argc, char** argv) {
    std::vector<fs::path> pliki;
    for (int i = 1; i < argc; ++i) {
        const fs::path sciezka(argv[i]);
        if (fs::is_directory(sciezka)) {
            for (const fs::directory_entry& wpis : fs::directory_iterator(sciezka))
                if (wpis.is_regular_file())
                    pliki.push_back(wpis.path());
        } else {
            pliki.push_back(sciezka);
        }
    }
    std::sort(pliki.begin(), pliki.end());
    return pliki;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<fs::path> pliki = pliki_wejsc(argc, argv);
    // No input at all is an error too: a corpus that went missing must not pass as a test.
    if (pliki.empty()) {
        std::fprintf(stderr, "usage: %s FILE|DIRECTORY ... (no input found)\n", argv[0]);
        return 2;
    }
    for (const fs::path& plik : pliki) {
        std::ifstream strumien(plik, std::ios::binary);
        if (!strumien) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], plik.c_str());
            return 2;
        }
        const std::vector<char> bajty{std::istreambuf_iterator<char>(strumien),
                                      std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bajty.data()), bajty.size());
    }
    std::printf("%zu inputs, every invariant held\n", pliki.size());
    return 0;
}
