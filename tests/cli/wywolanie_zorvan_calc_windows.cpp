// zorvan-calc started the Windows way: one command line in UTF-16, the environment as a block,
// the three standard streams through anonymous pipes.
#include "polecenie_zorvan_calc.h"
#include "wywolanie_zorvan_calc.h"
#include "zorvan/utf8.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <windows.h>

namespace zorvan::testy {

namespace {

std::wstring szeroki(std::string_view tekst) {
    const std::optional<std::u16string> utf16 = utf8_na_utf16(tekst);
    if (!utf16)
        throw std::invalid_argument("not UTF-8: " + std::string(tekst));
    return std::wstring(utf16->begin(), utf16->end());
}

// One argument as the C runtime's parser of the command line reads it back: quoted when it is
// empty or holds a blank or a quote; a quote escaped with a backslash, and the backslashes
// before a quote (or before the closing one) doubled.
std::wstring w_cudzyslowie(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring wynik = L"\"";
    std::size_t ukosniki = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++ukosniki;
            continue;
        }
        wynik.append(c == L'"' ? 2 * ukosniki + 1 : ukosniki, L'\\');
        ukosniki = 0;
        wynik += c;
    }
    wynik.append(2 * ukosniki, L'\\');
    return wynik + L"\"";
}

// The inherited environment with `zmiany` set; names compare without case, as Windows does.
std::wstring blok_srodowiska(const std::vector<std::pair<std::string, std::string>>& zmiany) {
    std::wstring blok;
    wchar_t* const srodowisko = GetEnvironmentStringsW();
    for (const wchar_t* e = srodowisko; *e != L'\0'; e += wcslen(e) + 1) {
        const std::wstring zmienna = e;
        bool zastapiona = false;
        for (const auto& zmiana : zmiany) {
            const std::wstring nazwa = szeroki(zmiana.first + "=");
            zastapiona =
                zastapiona || (zmienna.size() >= nazwa.size() &&
                               _wcsnicmp(zmienna.c_str(), nazwa.c_str(), nazwa.size()) == 0);
        }
        if (!zastapiona)
            blok += zmienna + L'\0';
    }
    FreeEnvironmentStringsW(srodowisko);
    for (const auto& [nazwa, wartosc] : zmiany)
        blok += szeroki(nazwa + "=" + wartosc) + L'\0';
    return blok + L'\0';
}

// A pipe whose `dziecka` end the child inherits and whose other end stays here.
struct TRura {
    HANDLE czytanie = nullptr;
    HANDLE pisanie = nullptr;
    explicit TRura(bool dziecko_czyta) {
        SECURITY_ATTRIBUTES atrybuty{sizeof atrybuty, nullptr, TRUE};
        if (!CreatePipe(&czytanie, &pisanie, &atrybuty, 0))
            throw std::runtime_error("cannot create a pipe to the child");
        SetHandleInformation(dziecko_czyta ? pisanie : czytanie, HANDLE_FLAG_INHERIT, 0);
    }
};

void zamknij(HANDLE& uchwyt) {
    if (uchwyt != nullptr)
        CloseHandle(uchwyt);
    uchwyt = nullptr;
}

std::string wszystko_z(HANDLE uchwyt) {
    std::string wynik;
    char bufor[65536];
    DWORD n = 0;
    while (ReadFile(uchwyt, bufor, sizeof bufor, &n, nullptr) && n > 0)
        wynik.append(bufor, n);
    return wynik;
}

// A retried start is counted where script/test looks for it: a line in the file `wine` of the
// directory ZORVAN_PONOWIENIA names, a Unix path that wine reaches through its drive of the root.
void policz_ponowienie(const std::string& opis) {
    const char* const katalog = std::getenv("ZORVAN_PONOWIENIA");
    if (katalog == nullptr || *katalog == '\0')
        return;
    std::FILE* const plik = std::fopen((std::string(katalog) + "/wine").c_str(), "a");
    if (plik == nullptr)
        throw std::runtime_error(std::string("cannot append to ") + katalog + "/wine");
    std::fprintf(plik, "%s\n", opis.c_str());
    std::fclose(plik);
}

} // namespace

bool da_sie_przekazac(const std::vector<std::string>& argumenty) {
    for (const std::string& argument : argumenty)
        if (!poprawny_utf8(argument))
            return false;
    return true;
}

TWynikWywolania
wywolaj_zorvan_calc(const std::vector<std::string>& argumenty, std::string_view wejscie,
                    const std::vector<std::pair<std::string, std::string>>& srodowisko) {
    std::wstring linia;
    for (const char* slowo : POLECENIE_ZORVAN_CALC)
        linia += w_cudzyslowie(szeroki(slowo)) + L' ';
    for (const std::string& argument : argumenty)
        linia += w_cudzyslowie(szeroki(argument)) + L' ';
    std::wstring blok = blok_srodowiska(srodowisko);

    // Under wine on a busy machine a process is now and then not started at all: CreateProcessW
    // gives ERROR_INTERNAL_ERROR (1359), seen once in a CI run and once in 38 runs of the three
    // suites beside 40 busy loops. That is wine's, not zorvan-calc's: it is said on stderr and
    // the start tried again, three times at most, and counted; any other failure ends the test.
    std::optional<TRura> we, wy, bl;
    PROCESS_INFORMATION proces{};
    for (int proba = 1;; ++proba) {
        we.emplace(true);
        wy.emplace(false);
        bl.emplace(false);
        STARTUPINFOW start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = we->czytanie;
        start.hStdOutput = wy->pisanie;
        start.hStdError = bl->pisanie;
        const BOOL utworzony =
            CreateProcessW(nullptr, linia.data(), nullptr, nullptr, TRUE,
                           CREATE_UNICODE_ENVIRONMENT, blok.data(), nullptr, &start, &proces);
        const DWORD blad = utworzony ? 0 : GetLastError();
        zamknij(we->czytanie);
        zamknij(wy->pisanie);
        zamknij(bl->pisanie);
        if (utworzony)
            break;
        zamknij(we->pisanie);
        zamknij(wy->czytanie);
        zamknij(bl->czytanie);
        if (blad != ERROR_INTERNAL_ERROR || proba == 3)
            throw std::runtime_error("CreateProcessW failed: " + std::to_string(blad));
        const std::string opis = "CreateProcessW failed with " + std::to_string(blad) + ", try " +
                                 std::to_string(proba) + " of 3: starting zorvan-calc again";
        std::fprintf(stderr, "%s\n", opis.c_str());
        policz_ponowienie(opis);
    }
    CloseHandle(proces.hThread);

    // Feed stdin and drain both outputs at once, so that no pipe fills up and blocks the child.
    std::thread karmienie([&] {
        DWORD n = 0;
        for (std::size_t wyslane = 0; wyslane < wejscie.size(); wyslane += n)
            if (!WriteFile(we->pisanie, wejscie.data() + wyslane,
                           static_cast<DWORD>(wejscie.size() - wyslane), &n, nullptr))
                break; // the child stopped reading
        zamknij(we->pisanie);
    });
    TWynikWywolania wynik;
    std::thread bledy([&] { wynik.bledy = wszystko_z(bl->czytanie); });
    wynik.wyjscie = wszystko_z(wy->czytanie);
    bledy.join();
    karmienie.join();
    zamknij(wy->czytanie);
    zamknij(bl->czytanie);
    WaitForSingleObject(proces.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(proces.hProcess, &status);
    CloseHandle(proces.hProcess);
    wynik.status = static_cast<int>(status);
    return wynik;
}

} // namespace zorvan::testy
