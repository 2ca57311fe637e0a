// The reference of a benchmark that sets a job of the program beside the database work alone:
// the statements the program's connection ran, caught by the benchmark, run again by the engine
// alone on the same file, in a process of its own that links none of the program. Every
// statement is prepared once by its text; a statement that ran with bound values is bound again
// with the same values (of the same types) for each of its rows; a read is stepped to its end and
// each value of each row taken. The statements that call lesbar() find it here, written for this
// program as the engine's own functions are written: on the engine's values, without conversion.
//
//   referenzlauf <database> <steps> [<before>]
//
// <before>: SQL run first, not timed (the database put back to the state the steps were caught
// in). Then the steps, timed, in one transaction. Prints the milliseconds waited and the
// processor milliseconds of the steps, and exits 0; on a failure prints the statement and the
// engine's message to stderr and exits 1.
//
// <steps>: the statements, each defined once before its first step, and the steps:
//   A <id> <bytes>\n<statement>\n          the statement numbered id (0, 1, ... in order)
//   T <id>\n                               a run of statement id as its text
//   B <id> <count>\n<value>...              a run of statement id with its parameters' values, each
//     I <integer>\n | F <16 hex digits of the double's bits>\n | S <bytes>\n<text>\n | N\n | X <hex>\n
#include <sqlite3.h>

#include "../callgrind_marken.h"

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <vector>

namespace {

// One bound value; a text or blob points into the steps file (or the decoded blobs) kept in memory.
struct Wert {
    char art = 'N';
    int laenge = 0;
    int64_t ganz = 0;
    double zahl = 0;
    const char* text = nullptr;
};

struct Schritt {
    size_t anweisung = 0;
    size_t erster = 0, anzahl = 0;   // its values in the list of every step's values
};

struct Schritte {
    std::string datei;                 // the file's bytes, which the texts point into
    std::deque<std::string> blobs;     // decoded blobs
    std::vector<std::string_view> anweisungen;
    std::vector<Wert> werte;
    std::vector<Schritt> schritte;
};

bool datei_lesen(const char* datei, std::string& inhalt)
{
    std::FILE* f = std::fopen(datei, "rb");
    if (!f) return false;
    char puffer[1 << 16];
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;) inhalt.append(puffer, n);
    std::fclose(f);
    return true;
}

bool lesen(const char* name, Schritte& s)
{
    if (!datei_lesen(name, s.datei)) return false;
    const std::string& d = s.datei;
    size_t p = 0;
    // The next line, without its line end; nullptr at the end.
    const auto zeile = [&](size_t& laenge) -> const char* {
        const size_t e = d.find('\n', p);
        if (e == std::string::npos) return nullptr;
        const char* z = d.data() + p;
        laenge = e - p;
        p = e + 1;
        return z;
    };
    const auto stueck = [&](size_t n) -> const char* {
        if (p + n + 1 > d.size() || d[p + n] != '\n') return nullptr;
        const char* z = d.data() + p;
        p += n + 1;
        return z;
    };
    while (p < d.size()) {
        size_t l = 0;
        const char* kopf = zeile(l);
        if (!kopf || l < 3) return false;
        char* weiter = nullptr;
        const size_t id = std::strtoull(kopf + 2, &weiter, 10);
        if (kopf[0] == 'A') {
            const size_t n = std::strtoull(weiter, nullptr, 10);
            const char* text = stueck(n);
            if (!text || id != s.anweisungen.size()) return false;
            s.anweisungen.emplace_back(text, n);
            continue;
        }
        if (id >= s.anweisungen.size()) return false;
        Schritt schritt{id, s.werte.size(), 0};
        if (kopf[0] == 'B') schritt.anzahl = std::strtoull(weiter, nullptr, 10);
        else if (kopf[0] != 'T') return false;
        for (size_t k = 0; k < schritt.anzahl; ++k) {
            const char* w = zeile(l);
            if (!w || l == 0) return false;
            Wert v;
            v.art = w[0];
            switch (v.art) {
            case 'I': v.ganz = std::strtoll(w + 2, nullptr, 10); break;
            case 'F': {
                const uint64_t bits = std::strtoull(w + 2, nullptr, 16);
                std::memcpy(&v.zahl, &bits, sizeof bits);
                break;
            }
            case 'S': {
                const size_t n = std::strtoull(w + 2, nullptr, 10);
                v.text = stueck(n);
                v.laenge = static_cast<int>(n);
                if (!v.text) return false;
                break;
            }
            case 'X': {
                std::string& b = s.blobs.emplace_back();
                for (size_t i = 2; i + 1 < l; i += 2) b += static_cast<char>(std::stoi(std::string(w + i, 2), nullptr, 16));
                v.text = b.data();
                v.laenge = static_cast<int>(b.size());
                break;
            }
            case 'N': break;
            default: return false;
            }
            s.werte.push_back(v);
        }
        s.schritte.push_back(schritt);
    }
    return true;
}

// A stored date as the one reading takes it: a calendar date yyyy-mm-dd, or a blank text.
bool datum(const unsigned char* t, int n)
{
    int a = 0;
    while (a < n && t[a] == ' ') ++a;
    if (a == n) return true;
    if (n != 10) return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (t[i] < '0' || t[i] > '9') return false;
    if (t[4] != '-' || t[7] != '-') return false;
    const int j = (t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0');
    const int m = (t[5] - '0') * 10 + (t[6] - '0'), d = (t[8] - '0') * 10 + (t[9] - '0');
    static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (j < 1 || m < 1 || m > 12 || d < 1) return false;
    const bool schalt = (j % 4 == 0 && j % 100 != 0) || j % 400 == 0;
    return d <= tage[m - 1] + (m == 2 && schalt ? 1 : 0);
}

bool im_bereich(int64_t z, int art)
{
    if (art == 16) return z >= INT16_MIN && z <= INT16_MAX;
    if (art == 32) return z >= INT32_MIN && z <= INT32_MAX;
    return true;
}

// lesbar(value, kind): kind 16, 32 or 64 a whole number of that width, 1 a decimal number, 2 a
// date; NULL is readable in every kind.
void lesbar(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int art = sqlite3_value_int(argv[1]);
    bool ok = false;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: ok = true; break;
    case SQLITE_INTEGER: ok = art == 1 || (art != 2 && im_bereich(sqlite3_value_int64(argv[0]), art)); break;
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(argv[0]);
        ok = std::isfinite(d) && (art == 1 || (art != 2 && d == std::trunc(d) && std::fabs(d) < 9.2e18 && im_bereich(static_cast<int64_t>(d), art)));
        break;
    }
    case SQLITE_TEXT: {
        const unsigned char* t = sqlite3_value_text(argv[0]);
        const int n = sqlite3_value_bytes(argv[0]);
        if (art == 2) {
            ok = datum(t, n);
        } else {
            std::string s(reinterpret_cast<const char*>(t), static_cast<size_t>(n));
            const size_t a = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
            s = a == std::string::npos ? std::string() : s.substr(a, e - a + 1);
            char* rest = nullptr;
            errno = 0;
            if (art == 1) {
                const double d = std::strtod(s.c_str(), &rest);
                ok = !s.empty() && *rest == 0 && std::isfinite(d);
            } else {
                const long long z = std::strtoll(s.c_str(), &rest, 10);
                ok = !s.empty() && *rest == 0 && errno == 0 && im_bereich(z, art);
            }
        }
        break;
    }
    default: break;
    }
    sqlite3_result_int(ctx, ok ? 1 : 0);
}

double prozessor_ms()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

int fehler(sqlite3* db, const std::string& sql)
{
    std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(db), sql.substr(0, 400).c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "referenzlauf <database> <steps> [<before>]\n");
        return 2;
    }
    Schritte s;
    if (!lesen(argv[2], s)) {
        std::fprintf(stderr, "steps file unreadable: %s\n", argv[2]);
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return fehler(db, argv[1]);
    // The program's connection settings: its page cache and memory-mapped reads.
    sqlite3_busy_timeout(db, 10000);
    sqlite3_exec(db, "PRAGMA cache_size=-65536; PRAGMA mmap_size=268435456", nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "lesbar", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &lesbar, nullptr, nullptr, nullptr);
    if (argc > 3) {
        std::string vorher;
        if (!datei_lesen(argv[3], vorher)) return fehler(db, argv[3]);
        if (sqlite3_exec(db, vorher.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return fehler(db, vorher);
    }

    CALLGRIND_START_INSTRUMENTATION;
    const auto anfang = std::chrono::steady_clock::now();
    const double cpu = prozessor_ms();
    std::vector<sqlite3_stmt*> vorbereitet(s.anweisungen.size(), nullptr);
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string_view* gescheitert = nullptr;
    size_t gelesen = 0;
    for (const Schritt& schritt : s.schritte) {
        const std::string_view sql = s.anweisungen[schritt.anweisung];
        sqlite3_stmt*& st = vorbereitet[schritt.anweisung];
        if (!st && sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) ok = false;
        for (size_t k = 0; ok && k < schritt.anzahl; ++k) {
            const Wert& w = s.werte[schritt.erster + k];
            const int i = static_cast<int>(k) + 1;
            switch (w.art) {
            case 'I': ok = sqlite3_bind_int64(st, i, w.ganz) == SQLITE_OK; break;
            case 'F': ok = sqlite3_bind_double(st, i, w.zahl) == SQLITE_OK; break;
            case 'S': ok = sqlite3_bind_text(st, i, w.text, w.laenge, SQLITE_STATIC) == SQLITE_OK; break;
            case 'X': ok = sqlite3_bind_blob(st, i, w.text, w.laenge, SQLITE_STATIC) == SQLITE_OK; break;
            default: ok = sqlite3_bind_null(st, i) == SQLITE_OK; break;
            }
        }
        int rc = ok ? sqlite3_step(st) : SQLITE_ERROR;
        while (rc == SQLITE_ROW) {
            // Each value as its storage class gives it, as a reader takes it.
            for (int i = 0, n = sqlite3_column_count(st); i < n; ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER: gelesen += static_cast<size_t>(sqlite3_column_int64(st, i) & 1); break;
                case SQLITE_FLOAT: gelesen += sqlite3_column_double(st, i) > 0 ? 1 : 0; break;
                case SQLITE_TEXT: gelesen += sqlite3_column_text(st, i) ? static_cast<size_t>(sqlite3_column_bytes(st, i)) : 0; break;
                case SQLITE_BLOB: gelesen += static_cast<size_t>(sqlite3_column_bytes(st, i)); break;
                default: break;
                }
            }
            rc = sqlite3_step(st);
        }
        ok = ok && rc == SQLITE_DONE;
        if (st) {
            sqlite3_reset(st);
            if (schritt.anzahl) sqlite3_clear_bindings(st);
        }
        if (!ok) {
            gescheitert = &sql;
            break;
        }
    }
    const std::string meldung = ok ? std::string() : sqlite3_errmsg(db);
    for (sqlite3_stmt* st : vorbereitet) sqlite3_finalize(st);
    ok = sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
    const double cpu_ms = prozessor_ms() - cpu;
    CALLGRIND_STOP_INSTRUMENTATION;
    if (!ok) {
        const std::string was = gescheitert ? std::string(gescheitert->substr(0, 400)) : std::string("COMMIT");
        std::fprintf(stderr, "%s\n%s\n", meldung.empty() ? sqlite3_errmsg(db) : meldung.c_str(), was.c_str());
        sqlite3_close(db);
        return 1;
    }
    sqlite3_close(db);
    std::printf("%.3f %.3f %zu\n", ms, cpu_ms, gelesen);
    return 0;
}
