#include "wywolanie_zorvan_calc.h"

#include "polecenie_zorvan_calc.h"

#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zorvan::testy {

namespace {

// A one-way channel. Standard input is a socket pair rather than a pipe, so that writing to a
// child that has stopped reading fails with EPIPE (MSG_NOSIGNAL) instead of raising SIGPIPE in
// the test process.
struct TRura {
    int czytanie = -1;
    int pisanie = -1;
    explicit TRura(bool gniazdo) {
        int k[2];
        const int rc =
            gniazdo ? socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, k) : pipe2(k, O_CLOEXEC);
        if (rc != 0)
            throw std::runtime_error("cannot create a channel to the child");
        czytanie = k[0];
        pisanie = k[1];
    }
};

void zamknij(int& fd) {
    if (fd >= 0)
        close(fd);
    fd = -1;
}

std::vector<std::string>
zbuduj_srodowisko(const std::vector<std::pair<std::string, std::string>>& zmiany) {
    std::vector<std::string> wynik;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view zmienna = *e;
        bool zastapiona = false;
        for (const auto& [nazwa, wartosc] : zmiany)
            zastapiona = zastapiona || zmienna.starts_with(nazwa + "=");
        if (!zastapiona)
            wynik.emplace_back(zmienna);
    }
    for (const auto& [nazwa, wartosc] : zmiany)
        wynik.push_back(nazwa + "=" + wartosc);
    return wynik;
}

std::vector<char*> wskazniki(std::vector<std::string>& teksty) {
    std::vector<char*> w;
    for (auto& t : teksty)
        w.push_back(t.data());
    w.push_back(nullptr);
    return w;
}

} // namespace

bool da_sie_przekazac(const std::vector<std::string>&) {
    return true;
}

TWynikWywolania
wywolaj_zorvan_calc(const std::vector<std::string>& argumenty, std::string_view wejscie,
                    const std::vector<std::pair<std::string, std::string>>& srodowisko) {
    std::vector<std::string> argv_teksty(std::begin(POLECENIE_ZORVAN_CALC),
                                         std::end(POLECENIE_ZORVAN_CALC));
    argv_teksty.insert(argv_teksty.end(), argumenty.begin(), argumenty.end());
    std::vector<std::string> env_teksty = zbuduj_srodowisko(srodowisko);
    std::vector<char*> argv = wskazniki(argv_teksty);
    std::vector<char*> envp = wskazniki(env_teksty);

    TRura we(true), wy(false), bl(false);
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_adddup2(&akcje, we.czytanie, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&akcje, wy.pisanie, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&akcje, bl.pisanie, STDERR_FILENO);
    pid_t pid = -1;
    const int rc =
        posix_spawn(&pid, argv_teksty[0].c_str(), &akcje, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&akcje);
    zamknij(we.czytanie);
    zamknij(wy.pisanie);
    zamknij(bl.pisanie);
    if (rc != 0)
        throw std::runtime_error("posix_spawn failed");

    // Feed stdin and drain both outputs together, so that no pipe fills up and blocks the child.
    fcntl(we.pisanie, F_SETFL, O_NONBLOCK);
    if (wejscie.empty())
        zamknij(we.pisanie);
    TWynikWywolania wynik;
    std::size_t wyslane = 0;
    while (we.pisanie >= 0 || wy.czytanie >= 0 || bl.czytanie >= 0) {
        pollfd p[3] = {
            {we.pisanie, POLLOUT, 0}, {wy.czytanie, POLLIN, 0}, {bl.czytanie, POLLIN, 0}};
        if (poll(p, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("poll failed");
        }
        if (p[0].revents != 0) {
            const ssize_t n =
                send(we.pisanie, wejscie.data() + wyslane, wejscie.size() - wyslane, MSG_NOSIGNAL);
            if (n > 0)
                wyslane += static_cast<std::size_t>(n);
            if (n < 0 && errno != EAGAIN)
                zamknij(we.pisanie); // the child stopped reading
            if (wyslane == wejscie.size())
                zamknij(we.pisanie);
        }
        const std::pair<int*, std::string*> wyjscia[] = {{&wy.czytanie, &wynik.wyjscie},
                                                         {&bl.czytanie, &wynik.bledy}};
        for (int i = 0; i < 2; ++i) {
            if (p[i + 1].revents == 0)
                continue;
            char bufor[65536];
            const ssize_t n = read(*wyjscia[i].first, bufor, sizeof bufor);
            if (n > 0)
                wyjscia[i].second->append(bufor, static_cast<std::size_t>(n));
            else
                zamknij(*wyjscia[i].first);
        }
    }
    int stan = 0;
    while (waitpid(pid, &stan, 0) < 0 && errno == EINTR) {
    }
    wynik.status = WIFEXITED(stan) ? WEXITSTATUS(stan) : 128 + WTERMSIG(stan);
    return wynik;
}

} // namespace zorvan::testy
