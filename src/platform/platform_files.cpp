// Text files and folders, 1-based strings, numbers, the random generator and
// the message box.
#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

#include "platform/internal.h"

// A handle made by open_read or open_write and deleted by close_file_checked, so the pointer is
// dead once closed. The mode is fixed at opening: read_line refuses a handle with writing set, and
// write_line refuses one without it.
struct text_file {
    FILE* fp = nullptr;
    int writing = 0;
    // Sticky: write_line sets it and nothing clears it, so one lost line still makes
    // close_file_checked return 0 even if later lines went through.
    int failed = 0;   // a write went wrong
};

namespace {
// Has an effect only if set before change_to_program_folder runs.
int keep_folder = 0;
}

// ---------------------------------------------------------------- files

text_file* open_read(const std::string& path) {
    if (path.empty()) return nullptr;
    FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp) return nullptr;
    std::error_code ec;
    // On Linux fopen can open a folder for reading and only the reads then fail, so folders are
    // turned away here.
    if (std::filesystem::is_directory(path, ec)) {
        std::fclose(fp);
        return nullptr;
    }
    text_file* f = new text_file;
    f->fp = fp;
    return f;
}

text_file* open_write(const std::string& path) {
    if (path.empty()) return nullptr;
    // An existing file is emptied right here, before the first line is written. Use
    // replace_file_synced where the old contents must survive a failure.
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) return nullptr;
    text_file* f = new text_file;
    f->fp = fp;
    f->writing = 1;
    return f;
}

void close_file(text_file* f) { close_file_checked(f); }

// Returns 1 only if no write_line failed and the flush, the stream's error flag and fclose all
// agree. The handle is deleted whatever the result; a null handle gives 0.
int close_file_checked(text_file* f) {
    if (!f) return 0;
    int ok = !f->failed;
    if (f->fp) {
        // Written text may still sit in the stream's buffer, so a full disk can show up as late as
        // this flush.
        if (std::fflush(f->fp) != 0) ok = 0;
        if (std::ferror(f->fp)) ok = 0;
        if (std::fclose(f->fp) != 0) ok = 0;
    }
    delete f;
    return ok;
}

// Reads up to the newline and drops every carriage return, so "ab\r\n" gives "ab". An empty result
// may be a blank line, the end of the file or an unusable handle; ask file_eof first to tell them
// apart.
std::string read_line(text_file* f) {
    std::string line;
    if (!f || !f->fp || f->writing) return line;
    int c;
    while ((c = std::getc(f->fp)) != EOF) {
        if (c == '\n') break;
        if (c != '\r') line.push_back(char(c));
    }
    return line;
}

int write_line(text_file* f, const std::string& text) {
    if (!f || !f->fp || !f->writing) return 0;
    bool ok = std::fwrite(text.data(), 1, text.size(), f->fp) == text.size() && std::fputs("\r\n", f->fp) >= 0;
    if (!ok) f->failed = 1;
    return ok ? 1 : 0;
}

// Peeks by reading one byte and putting it back, because the C end-of-file flag is raised only
// after a read has failed. Null and writing handles count as at the end, so read loops stop.
int file_eof(text_file* f) {
    if (!f || !f->fp) return 1;
    if (f->writing) return 1;
    int c = std::getc(f->fp);
    if (c == EOF) return 1;
    std::ungetc(c, f->fp);
    return 0;
}

void seek_file(text_file* f, long pos) {
    if (!f || !f->fp) return;
    std::fseek(f->fp, pos < 0 ? 0 : pos, SEEK_SET);
}

int file_exists(const std::string& path) {
    if (path.empty()) return 0;
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? 1 : 0;
}

int delete_file(const std::string& path) {
    if (path.empty()) return 0;
    // remove also takes an empty folder, which the unlink in delete_file_synced refuses on Linux.
    return std::remove(path.c_str()) == 0 ? 1 : 0;
}

int rename_file(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return 0;
    // An existing file under the new name is replaced without warning, as POSIX rename does.
    return std::rename(from.c_str(), to.c_str()) == 0 ? 1 : 0;
}

namespace {

// write(2) until every byte is out, through interruptions and short writes.
int write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as failure, since retrying it could loop forever.
        if (n <= 0) return 0;
        done += size_t(n);
    }
    return 1;
}

int fsync_retrying(int fd) {
    int r;
    do {
        r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

// The rename reaches the disk only with the folder's own entry list.
int sync_folder_of(const std::string& path) {
    // A bare name such as "save.txt" has an empty parent path, which stands for the working folder
    // below.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // Named without assigning "." to the string: GCC 12 warns falsely of an
    // overlapping copy there in optimised builds.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    // The errno of this call is tested before close, which could overwrite it.
    int ok = fsync_retrying(fd);
    // Some file systems cannot flush a folder; the rename is then as safe as
    // they make it.
    if (!ok && (errno == EINVAL || errno == ENOTSUP)) ok = 1;
    ::close(fd);
    return ok;
}

}  // namespace

// Writes the bytes to temp, flushes them, then renames temp over path, so path holds either the
// old contents or the complete new ones. Both names must lie on one file system, or the rename
// fails. An existing temp is overwritten, and it is removed on failure.
int replace_file_synced(const std::string& path, const std::string& temp, const std::string& bytes) {
    if (path.empty() || temp.empty() || path == temp) return 0;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return 0;
    // The flush must come before the rename; otherwise a crash could leave path naming a file
    // whose data never reached the disk.
    int ok = write_all(fd, bytes) && fsync_retrying(fd);
    if (::close(fd) != 0) ok = 0;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return 0;
    }
    // The new contents are already in place here, so a 0 from this step does not mean that the old
    // file is still there.
    return sync_folder_of(path);
}

// Returns 0 also when the file is gone but its folder could not be flushed.
int delete_file_synced(const std::string& path) {
    if (path.empty() || ::unlink(path.c_str()) != 0) return 0;
    return sync_folder_of(path);
}

// Gives bare names, subfolders included, sorted by byte value because the system lists them in no
// set order. A folder that cannot be opened gives an empty list.
std::vector<std::string> list_folder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(path.empty() ? "." : path, ec), end;
    for (; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void platform_keep_working_folder(int on) { keep_folder = on ? 1 : 0; }

// Asks SDL first, then the /proc link to the running program, then the folder part of argv0,
// taking the first that yields a path. A failed change is only reported, and the program goes on
// in the old folder.
void change_to_program_folder(const char* argv0) {
    if (keep_folder) return;
    std::string dir;
    if (char* base = SDL_GetBasePath()) {
        // SDL hands over ownership of this string, so it is copied and then freed.
        dir = base;
        SDL_free(base);
    }
    if (dir.empty()) {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) dir = exe.parent_path().string();
    }
    if (dir.empty() && argv0) {
        std::filesystem::path p(argv0);
        dir = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    }
    if (!dir.empty() && chdir(dir.c_str()) != 0) std::perror(dir.c_str());
}

// ---------------------------------------------------------------- strings (1-based)

std::string mid(const std::string& s, int pos, int len) {
    long n = long(s.size());
    long from = pos, to;   // 1-based, `to` one past the end
    if (len < 0)
        to = n + 1;
    else
        to = from + long(len);
    from = std::max(from, 1L);
    to = std::min(to, n + 1);
    if (to <= from) return "";
    return s.substr(size_t(from - 1), size_t(to - from));
}

int instr(const std::string& s, const std::string& sub, int start) {
    if (start < 1) start = 1;
    // A start one past the end is still allowed, but there only an empty sub can match.
    if (size_t(start) > s.size() + 1) return 0;
    size_t at = s.find(sub, size_t(start - 1));
    return at == std::string::npos ? 0 : int(at) + 1;
}

std::string left(const std::string& s, int n) {
    if (n <= 0) return "";
    return s.substr(0, std::min(size_t(n), s.size()));
}

std::string right(const std::string& s, int n) {
    if (n <= 0) return "";
    size_t k = std::min(size_t(n), s.size());
    return s.substr(s.size() - k);
}

// Strips control bytes as well as spaces. The unsigned cast keeps bytes from 0x80 up, which a
// signed char would make negative and so trim.
std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') a++;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') b--;
    return s.substr(a, b - a);
}

std::string replace_all(const std::string& s, const std::string& from, const std::string& to) {
    // An empty pattern matches everywhere without advancing, so the loop below would not end.
    if (from.empty()) return s;
    std::string out;
    size_t at = 0;
    while (true) {
        size_t k = s.find(from, at);
        if (k == std::string::npos) break;
        out.append(s, at, k - at);
        out += to;
        // The search resumes behind the match in s, so inserted text is not searched again:
        // replacing "a" with "aa" in "aba" gives "aabaa".
        at = k + from.size();
    }
    out.append(s, at, std::string::npos);
    return out;
}

// Letters of Latin-1: A-Z and 0xC0-0xDE (but 0xD7) pair with a-z and 0xE0-0xFE (but 0xF7).
std::string lower(const std::string& s) {
    std::string out = s;
    for (char& ch : out) {
        unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) ch = char(c + 32);
    }
    return out;
}

std::string upper(const std::string& s) {
    std::string out = s;
    for (char& ch : out) {
        unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) ch = char(c - 32);
    }
    return out;
}

std::string str(int n) { return std::to_string(n); }

// Nine significant digits with trailing zeros kept: fixed notation for
// exponents -5 to 8, scientific beyond.
std::string str_float(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.8e", double(f));
    const char* e = std::strchr(buf, 'e');
    // The exponent is read from the rounded text, so it fits the digits that will be printed.
    int exp10 = e ? std::atoi(e + 1) : 0;
    if (f == 0) exp10 = 0;
    if (exp10 < -5 || exp10 > 8) return buf;
    // 8 - exp10 decimals keep nine significant digits: 123456.789 has exponent 5, so three
    // decimals give "123456.789".
    std::snprintf(buf, sizeof buf, "%.*f", 8 - exp10, double(f));
    return buf;
}

namespace {
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The value of a digit in the base, -1 when it is not one.
int digit_value(char c, int base) {
    int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    // This also rejects letters in base 10 and digits above 1 in base 2.
    return v < base ? v : -1;
}
}  // namespace

// Reads blanks, a sign, then % for binary or $ for hexadecimal, and stops at the first character
// that is not a digit: "-$FF" gives -255, "12ab" gives 12, and text without digits gives 0.
int to_int(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n && blank(s[i])) i++;
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        i++;
    }
    int base = 10;
    if (i < n && (s[i] == '%' || s[i] == '$')) {
        base = s[i] == '%' ? 2 : 16;
        i++;
    }
    long long v = 0;
    for (int d; i < n && (d = digit_value(s[i], base)) >= 0; i++) {
        v = v * base + d;
        // The cap is one above INT_MAX so that "-2147483648" still comes out exact; the
        // unsigned-looking excess is cut to INT_MAX below.
        if (v > 2147483648LL) v = 2147483648LL;   // saturate, keep reading
    }
    if (neg) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return int(v);
}

// A decimal number only: sign, digits, a point, digits, an exponent. What
// the C library would also take (hexadecimal, "inf", "nan") reads as 0.
float to_float(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n && blank(s[i])) i++;
    size_t from = i;
    if (i < n && (s[i] == '+' || s[i] == '-')) i++;
    size_t digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') i++, digits++;
    if (i < n && s[i] == '.') {
        i++;
        while (i < n && s[i] >= '0' && s[i] <= '9') i++, digits++;
    }
    if (digits == 0) return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) j++;
        // The exponent is taken only if a digit follows, so "2e" and "2e+" read as 2.
        if (j < n && s[j] >= '0' && s[j] <= '9') {
            while (j < n && s[j] >= '0' && s[j] <= '9') j++;
            i = j;
        }
    }
    std::string text = s.substr(from, i - from);
    return std::strtof(text.c_str(), nullptr);
}

// ---------------------------------------------------------------- numbers

namespace {
const double deg = M_PI / 180.0;
}

float sin_deg(float d) { return float(std::sin(double(d) * deg)); }
float cos_deg(float d) { return float(std::cos(double(d) * deg)); }
float atan_deg(float v) { return float(std::atan(double(v)) / deg); }
float atan2_deg(float y, float x) { return float(std::atan2(double(y), double(x)) / deg); }

// Rounds toward zero and clamps, since casting a NaN or an out-of-range float to int is undefined.
int trunc_int(float f) {
    if (std::isnan(f)) return 0;
    // As a float this constant is 2147483648, the first value that no longer fits.
    if (f >= 2147483647.0f) return INT_MAX;
    if (f <= -2147483648.0f) return INT_MIN;
    return int(f);
}

// ---------------------------------------------------------------- random (PCG32)

namespace {
uint64_t rng_state = 0x853c49e6748fea9bULL;
// Must stay odd for the generator to run through its full period.
const uint64_t rng_inc = 0xda3e39cb94b95bdbULL;

uint32_t next_u32() {
    uint64_t old = rng_state;
    rng_state = old * 6364136223846793005ULL + rng_inc;
    uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = uint32_t(old >> 59u);
    // The mask turns a shift by 32, undefined for 32 bits, into 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}
}  // namespace

// The step after adding the seed mixes it into the state. Equal seeds give equal sequences for
// rand_int and rnd_float, which share this state.
void seed_rnd(uint32_t seed) {
    rng_state = 0;
    next_u32();
    rng_state += seed;
    next_u32();
}

// Both ends are included and may come in either order.
int rand_int(int a, int b) {
    if (a > b) std::swap(a, b);
    uint64_t span = uint64_t(int64_t(b) - int64_t(a)) + 1;   // 1 .. 2^32
    // A span of 2^32 does not fit the 32-bit range below, and there a raw draw already covers
    // every int.
    if (span > 0xFFFFFFFFULL) return int(int64_t(a) + next_u32());
    uint32_t range = uint32_t(span);
    // Rejection of the short top part keeps every value equally likely.
    uint32_t limit = uint32_t(0x100000000ULL - (0x100000000ULL % range));
    uint32_t r;
    // For six values, 2^32 % 6 is 4, so the top four draws are thrown away. When the range divides
    // 2^32, limit wraps to 0 and every draw is accepted.
    do {
        r = next_u32();
    } while (limit != 0 && r >= limit);
    return int(int64_t(a) + int64_t(r % range));
}

float rnd_float(float a, float b) {
    // 24 bits are as many as a float holds exactly, so u cannot round up to 1.
    float u = float(next_u32() >> 8) * (1.0f / 16777216.0f);   // [0, 1)
    float v = a + (b - a) * u;
    // The sum can still round up to b, which is stepped back to keep b excluded.
    if (a < b && v >= b) v = std::nextafter(b, a);
    return v;
}

// ---------------------------------------------------------------- message box

void message_box(const std::string& title, const std::string& text) {
    // Without a real display the text goes to stderr, as it does when SDL fails to show the box.
    const char* driver = plat::video_ok ? SDL_GetCurrentVideoDriver() : nullptr;
    bool shown = false;
    if (driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0)
        shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), plat::window) == 0;
    if (!shown) std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}
