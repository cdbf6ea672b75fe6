/*
 * Installs a handler for fatal signals. Using only fixed buffers and async-signal-safe calls, it
 * writes a readable error log and a raw dump, records their names in an ini section, and starts a
 * mailer program. Install must run first: it copies the settings, paths and UTC offset into the
 * static Prepared block, opens the probe pipe, loads the unwinder, sets the alternate stack and
 * registers OnFatalSignal. Handle runs at most once per arming, in this order: file names, log,
 * dump, config, mailer. OnFatalSignal then restores the default action so the signal ends the
 * process.
 */
#include "app/shell/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>

#include "helperkit/PrivateProfile.h"
#include "platform/core/AppPaths.h"

// Handed to execve, so the mailer inherits the process environment.
extern char** environ;

namespace crash {
namespace {

// ---- Everything the handler reads, prepared by Install --------------------------------------

struct Prepared {
  // Filled by Install with ordinary string work, so the handler only reads fixed arrays and never
  // allocates.
  char programPath[PATH_MAX];
  char programName[256];  // the file name without its extension
  char configFile[PATH_MAX];
  char configTemp[PATH_MAX];
  char logPathSetting[PATH_MAX];  // as read from the ini ("" when missing)
  char dumpPathSetting[PATH_MAX];
  char logFolder[PATH_MAX];
  char dumpFolder[PATH_MAX];
  char mailer[PATH_MAX];
  // Taken once at install because localtime_r cannot be called in the handler; a later change of
  // offset is not reflected.
  long utcOffset;  // seconds east of UTC at install
  // [0] is the read end and [1] the write end; both are -1 when the pipe could not be made, and
  // then SafeRead always answers false.
  int probe[2];    // a pipe through which memory is read without faulting
};

Prepared g;
// Raised only at the end of a successful Install and swapped to false by the first handler run, so
// a second fault, even one inside the handler, writes nothing.
std::atomic<bool> g_armed{false};
// The alternate stack lets the handler run even when the fault was a stack overflow.
alignas(16) char g_altStack[256 * 1024];  // the handler keeps its buffers on it
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Used only by Install; cuts the text to size - 1 characters.
void Copy(char* target, size_t size, const std::string& text) {
  std::strncpy(target, text.c_str(), size - 1);
  target[size - 1] = '\0';
}

// ---- Async-signal-safe helpers ----------------------------------------------------------------

size_t Len(const char* s) {
  size_t n = 0;
  while (s[n]) ++n;
  return n;
}

// Copies a text into a fixed array, cut to fit and always terminated.
void CopyText(char* target, size_t size, const char* text) {
  size_t n = 0;
  // For example, size 4 with "abcdef" gives "abc".
  for (; text[n] && n + 1 < size; ++n) target[n] = text[n];
  target[n] = '\0';
}

void WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    // Retries after a signal interruption; any other error or a zero-length write ends the output
    // silently.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

// Text assembled in a fixed buffer; with a file it is written out whenever more than 7168
// characters wait before the next piece. The handler may run on a small signal stack (libraries
// install their own), so a file's buffer is the handler's own static memory; short texts use a
// small buffer of their own.
char g_fileBuffer[8192];

// Without a file, the 256-byte buffer is never flushed, so its text stops at 255 characters and
// stays readable through Text. With a file, the output goes through g_fileBuffer, so only one
// file-backed Out may exist at a time.
class Out {
public:
  Out() : buf_(small_), cap_(sizeof small_) {}
  explicit Out(int fd) : fd_(fd), buf_(g_fileBuffer), cap_(sizeof g_fileBuffer) {}
  ~Out() { Flush(); }
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;
  Out& S(const char* s) {
    Reserve();
    size_t n = Len(s);
    // Reserve keeps used_ at 7168 or below, so each piece of up to 8192 - 7168 - 1 = 1023
    // characters fits whole; a longer piece is cut.
    if (n > cap_ - used_ - 1) n = cap_ - used_ - 1;
    std::memcpy(buf_ + used_, s, n);
    used_ += n;
    buf_[used_] = '\0';
    return *this;
  }
  // Digits are built right to left. A negative value is negated in unsigned arithmetic, so the
  // most negative long long also prints. Width pads on the left: Dec(7, 2, '0') gives "07".
  Out& Dec(long long v, int width = 0, char pad = ' ') {
    char t[32];
    int i = 31;
    t[i] = '\0';
    bool neg = v < 0;
    unsigned long long u =
        neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
      t[--i] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u && i > 1);
    if (neg) t[--i] = '-';
    while (31 - i < width && i > 0) t[--i] = pad;
    return S(t + i);
  }
  // Prints exactly `digits` low nibbles and drops the higher ones, so Hex(0x1234, 2) gives "34";
  // digits must stay below 20.
  Out& Hex(unsigned long long v, int digits) {
    char t[20];
    static const char kDigits[] = "0123456789abcdef";
    for (int i = digits - 1; i >= 0; --i) {
      t[i] = kDigits[v & 15];
      v >>= 4;
    }
    t[digits] = '\0';
    return S(t);
  }
  void Flush() {
    if (fd_ >= 0 && used_) WriteAll(fd_, buf_, used_);
    // Only a file-backed buffer is emptied; a small buffer keeps its text for Text().
    if (fd_ >= 0) used_ = 0;
  }
  const char* Text() const { return buf_; }

private:
  void Reserve() {
    if (fd_ >= 0 && used_ > 7168) Flush();
  }
  int fd_ = -1;
  char* buf_;
  size_t cap_;
  size_t used_ = 0;
  char small_[256] = {};
};

// Copies `size` bytes at `address` into `out` when they can be read, without touching them
// directly: the kernel reports an unreadable address to write() as EFAULT instead of faulting.
// The raw system calls keep memory checkers from judging what is, by design, any memory.
bool SafeRead(const void* address, void* out, size_t size) {
  // The 4096 cap matches the sink. The pipe is non-blocking, so a full pipe gives a short write
  // instead of hanging the handler.
  if (g.probe[0] < 0 || size > 4096) return false;
  long n = syscall(SYS_write, g.probe[1], address, size);
  if (n != static_cast<long>(size)) {
    // The bytes of a partial write are drained, so the next probe finds the pipe empty and reads
    // back only its own bytes.
    if (n > 0) {
      char sink[4096];
      syscall(SYS_read, g.probe[0], sink, static_cast<size_t>(n));
    }
    return false;
  }
  return syscall(SYS_read, g.probe[0], out, size) == static_cast<long>(size);
}

// Local time as year .. second, from the offset taken at install (localtime is not safe here).
struct Civil {
  long year;
  int month, day, hour, minute, second;
};
// The offset is added to UTC, and the division floors for times before 1970 by borrowing a day
// when secs is negative.
Civil Now() {
  long long t = static_cast<long long>(time(nullptr)) + g.utcOffset;
  long long days = t / 86400, secs = t % 86400;
  if (secs < 0) {
    secs += 86400;
    --days;
  }
  // Days since 1970-01-01 to a civil date (proleptic Gregorian).
  days += 719468;
  long long era = (days >= 0 ? days : days - 146096) / 146097;
  long long doe = days - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  Civil c;
  c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  c.year = static_cast<long>(yoe + era * 400 + (c.month <= 2));
  c.hour = static_cast<int>(secs / 3600);
  c.minute = static_cast<int>(secs / 60 % 60);
  c.second = static_cast<int>(secs % 60);
  return c;
}

// Reads a file line by line through a small buffer (for /proc files of any length). Readers are
// used one after the other, never nested: they share the handler's static buffer.
char g_readBuffer[4096];

// A line longer than size - 1 is cut, but the rest of it up to the newline is consumed. A final
// line without a newline is returned when it is not empty, and a file that fails to open yields no
// lines.
class LineReader {
public:
  explicit LineReader(const char* path) : fd_(open(path, O_RDONLY | O_CLOEXEC)) {}
  ~LineReader() {
    if (fd_ >= 0) close(fd_);
  }
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  bool Next(char* line, size_t size) {
    size_t n = 0;
    while (fd_ >= 0) {
      if (pos_ == end_) {
        ssize_t r = read(fd_, g_readBuffer, sizeof g_readBuffer);
        if (r <= 0) break;
        pos_ = 0;
        end_ = static_cast<size_t>(r);
      }
      char c = g_readBuffer[pos_++];
      if (c == '\n') {
        line[n] = '\0';
        return true;
      }
      if (n + 1 < size) line[n++] = c;
    }
    line[n] = '\0';
    return n > 0;
  }

private:
  int fd_;
  size_t pos_ = 0, end_ = 0;
};

// Reads lowercase hex only and leaves p at the first other character.
unsigned long long ParseHex(const char*& p) {
  unsigned long long v = 0;
  for (;; ++p) {
    char c = *p;
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) return v;
    v = v * 16 + static_cast<unsigned>(d);
  }
}

// One line of /proc/self/maps.
struct Mapping {
  unsigned long long start = 0, end = 0, offset = 0;
  const char* path = "";
};
// For "7f00-7f10 r-xp 00001000 08:01 1234 /usr/lib/x.so" this gives start 0x7f00, end 0x7f10,
// offset 0x1000 and path "/usr/lib/x.so". Anonymous mappings get "" or a bracketed name as path.
bool ParseMapping(const char* line, Mapping& m) {
  const char* p = line;
  m.start = ParseHex(p);
  if (*p++ != '-') return false;
  m.end = ParseHex(p);
  for (int field = 0; field < 2; ++field) {  // to the permissions, past them
    while (*p && *p != ' ') ++p;
    while (*p == ' ') ++p;
  }
  m.offset = ParseHex(p);
  for (int field = 0; field < 3; ++field) {  // to the device, past it, past the inode
    while (*p && *p != ' ') ++p;
    while (*p == ' ') ++p;
  }
  m.path = p;
  return true;
}

// The file of the mapping that holds the address, and its load base.
bool ModuleOf(unsigned long long address, char* path, size_t size, unsigned long long* base) {
  LineReader maps("/proc/self/maps");
  // Static, to keep these large buffers off the signal stack; safe only because the handler runs
  // once.
  static char line[PATH_MAX + 128];
  static char current[PATH_MAX];
  current[0] = '\0';
  unsigned long long currentBase = 0;
  while (maps.Next(line, sizeof line)) {
    Mapping m;
    if (!ParseMapping(line, m)) continue;
    if (m.path[0] == '/' && std::strcmp(m.path, current) != 0) {
      CopyText(current, sizeof current, m.path);
      currentBase = m.start - m.offset;
    }
    if (address >= m.start && address < m.end) {
      if (m.path[0] != '/') return false;
      CopyText(path, size, current);
      *base = currentBase;
      return true;
    }
  }
  return false;
}

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

long long MeminfoKb(const char* key) {
  LineReader info("/proc/meminfo");
  char line[256];
  size_t keyLen = Len(key);
  while (info.Next(line, sizeof line)) {
    // The colon must follow right after the key, so "SwapTotal" does not match a longer key that
    // starts with it.
    if (std::strncmp(line, key, keyLen) != 0 || line[keyLen] != ':') continue;
    long long v = 0;
    // Collects every digit after the colon: "MemTotal:  16318012 kB" gives 16318012. A missing key
    // gives -1.
    for (const char* p = line + keyLen + 1; *p; ++p)
      if (*p >= '0' && *p <= '9') v = v * 10 + (*p - '0');
    return v;
  }
  return -1;
}

void TimeText(Out& o, const Civil& c) {
  // The date is written as month/day/year without padding; the time fields are padded to two
  // digits.
  o.Dec(c.month).S("/").Dec(c.day).S("/").Dec(c.year).S(" ");
  o.Dec(c.hour, 2, '0').S(":").Dec(c.minute, 2, '0').S(":").Dec(c.second, 2, '0');
}

// ---- The log ------------------------------------------------------------------------------------

#if defined(__x86_64__)
unsigned long long Reg(const ucontext_t* uc, int r) {
  return static_cast<unsigned long long>(uc->uc_mcontext.gregs[r]);
}
unsigned long long InstructionPointer(const ucontext_t* uc) {
  return uc ? Reg(uc, REG_RIP) : 0;
}
#else
unsigned long long InstructionPointer(const ucontext_t*) {
  return 0;
}
#endif

void WriteLog(int fd, int signo, const siginfo_t* info, const ucontext_t* uc, const char* caller,
              const Civil& now) {
  Out o(fd);
  const unsigned long long ip = InstructionPointer(uc);
  static char module[PATH_MAX];
  unsigned long long base = 0;
  // An address of 0 skips the module lookup.
  const bool known = ip && ModuleOf(ip, module, sizeof module, &base);
  o.S(g.programName).S(" caused ").S(SignalName(signo, info ? info->si_code : 0));
  o.S(" (signal ").Dec(signo).S(", code ").Dec(info ? info->si_code : 0).S(") \n");
  o.S("in module ").S(known ? BaseName(module) : "Unknown").S(" at 0x").Hex(ip, 16);
  if (known) o.S(" (+0x").Hex(ip - base, 8).S(")");
  o.S(".\n\n");
  o.S("Exception handler called in ").S(caller).S(".\n");

  // The system.
  o.S("Error occurred at ");
  TimeText(o, now);
  o.S(".\n").S(g.programPath).S(".\n");
  struct utsname un;
  if (uname(&un) == 0)
    o.S("Operating system:  ").S(un.sysname).S(" (").S(un.release).S(" ").S(un.machine).S(").\n");
  else
    o.S("Operating system:  unknown.\n");
  o.Dec(sysconf(_SC_NPROCESSORS_ONLN)).S(" processor(s).\n");
  const long long total = MeminfoKb("MemTotal"), avail = MeminfoKb("MemAvailable");
  const long long swap = MeminfoKb("SwapTotal"), swapFree = MeminfoKb("SwapFree");
  if (total > 0) {
    o.Dec((total - avail) * 100 / total).S("% memory in use.\n");
    // Rounds up to whole MBytes: 1024 kB gives 1 and 1025 kB gives 2.
    auto mb = [](long long kb) { return (kb * 1024 + 1048575) / 1048576; };
    o.Dec(mb(total)).S(" MBytes physical memory.\n");
    o.Dec(mb(avail)).S(" MBytes physical memory free.\n");
    o.Dec(mb(swap)).S(" MBytes paging file.\n");
    o.Dec(mb(swapFree)).S(" MBytes paging file free.\n");
  }
#if defined(__x86_64__)
  if (signo == SIGSEGV && info && uc) {
    // Bit 1 of the page-fault error code is set for a write access.
    const bool writing = (Reg(uc, REG_ERR) & 2) != 0;  // page-fault error code: write access
    o.S(writing ? "Write to" : "Read from").S(" location ");
    o.Hex(reinterpret_cast<uintptr_t>(info->si_addr), 16).S(" caused an access violation.\n");
  }
  if (uc) {
    o.S("\nContext:\n");
    o.S("RDI:    0x").Hex(Reg(uc, REG_RDI), 16).S("  RSI: 0x").Hex(Reg(uc, REG_RSI), 16);
    o.S("  RAX:   0x").Hex(Reg(uc, REG_RAX), 16).S("\n");
    o.S("RBX:    0x").Hex(Reg(uc, REG_RBX), 16).S("  RCX: 0x").Hex(Reg(uc, REG_RCX), 16);
    o.S("  RDX:   0x").Hex(Reg(uc, REG_RDX), 16).S("\n");
    o.S("RIP:    0x").Hex(Reg(uc, REG_RIP), 16).S("  RBP: 0x").Hex(Reg(uc, REG_RBP), 16).S("\n");
    o.S("EFlags: 0x").Hex(Reg(uc, REG_EFL), 8).S("  RSP: 0x").Hex(Reg(uc, REG_RSP), 16).S("\n");
  }
#endif
  o.S("\nBytes at RIP:\n");
  for (int i = 0; i < 16; ++i) {
    unsigned char byte = 0;
    if (ip && SafeRead(reinterpret_cast<const void*>(ip + i), &byte, 1))
      o.Hex(byte, 2).S(" ");
    else
      o.S("?? ");
  }

  // Where the program was: code addresses only, as module and offset (no stack contents).
  o.S("\n\nCall stack:\n");
  void* frames[64];
  // Up to 64 frames, starting with the handler's own; Install already loaded the unwinder.
  const int count = backtrace(frames, 64);
  for (int i = 0; i < count; ++i) {
    const auto address = reinterpret_cast<uintptr_t>(frames[i]);
    o.S("  0x").Hex(address, 16);
    if (ModuleOf(address, module, sizeof module, &base))
      o.S("  ").S(BaseName(module)).S("+0x").Hex(address - base, 8);
    o.S("\n");
  }

  // The loaded files.
  o.S("\n");
  LineReader maps("/proc/self/maps");
  static char line[PATH_MAX + 128];
  static char current[PATH_MAX];
  current[0] = '\0';
  unsigned long long first = 0, last = 0;
  int number = 0;
  // Reports one run of consecutive mappings of a file: its base is the first start, its size the
  // last end minus that start, plus the file size on disk. A file mapped in two separate runs is
  // listed twice.
  auto emit = [&] {
    if (!current[0]) return;
    o.S("Module ").Dec(++number).S("\n").S(current).S("\n");
    o.S("Image Base: 0x").Hex(first, 16).S("  Image Size: 0x").Hex(last - first, 8).S("\n");
    struct stat st;
    if (stat(current, &st) == 0) o.S("File Size:  ").Dec(st.st_size).S("\n");
    o.S("\n");
  };
  while (maps.Next(line, sizeof line)) {
    Mapping m;
    if (!ParseMapping(line, m) || m.path[0] != '/') continue;
    if (std::strcmp(m.path, current) != 0) {
      emit();
      CopyText(current, sizeof current, m.path);
      first = m.start;
    }
    last = m.end;
  }
  emit();
  o.S("\n===== [end of ERRORLOG] =====\n");
}

// ---- The dump: registers, the raw stack and the memory map, for the developers --------------

void WriteDump(int fd, int signo, const siginfo_t* info, const ucontext_t* uc) {
  Out o(fd);
  // A plain-text header: the format tag, the process id, the signal number and code, and the fault
  // address (0 without siginfo).
  o.S("QTVDUMP 1\npid ").Dec(getpid()).S("\nsignal ").Dec(signo).S(" code ").Dec(info ? info->si_code : 0);
  o.S(" address 0x").Hex(info ? reinterpret_cast<uintptr_t>(info->si_addr) : 0, 16).S("\n");
  unsigned long long sp = 0;
#if defined(__x86_64__)
  if (uc) {
    o.S("registers");
    // All NGREG general registers, in the order of gregs.
    for (int r = 0; r < NGREG; ++r) o.S(" ").Hex(Reg(uc, r), 16);
    o.S("\n");
    sp = Reg(uc, REG_RSP);
  }
#endif
  // Up to 12 KiB of stack from the stack pointer, in readable pages only.
  o.S("stack 0x").Hex(sp, 16).S("\n");
  // 64-byte lines, at most 192 of them, stopping at the first chunk that cannot be read; a stack
  // pointer of 0 (not x86-64) skips the stack.
  for (unsigned long long a = sp; sp && a < sp + 12288; a += 64) {
    unsigned char chunk[64];
    if (!SafeRead(reinterpret_cast<const void*>(a), chunk, sizeof chunk)) break;
    for (unsigned char b : chunk) o.Hex(b, 2);
    o.S("\n");
  }
  o.S("maps\n");
  LineReader maps("/proc/self/maps");
  static char line[PATH_MAX + 128];
  while (maps.Next(line, sizeof line)) o.S(line).S("\n");
}

// ---- The handler --------------------------------------------------------------------------------

void Join(char* out, size_t size, const char* folder, const char* name) {
  // Folder "/var/log" and name "x.log" give "/var/log/x.log"; a result that is too long is cut to
  // fit.
  size_t n = 0;
  for (const char* part : {folder, "/", name})
    for (const char* c = part; *c && n + 1 < size; ++c) out[n++] = *c;
  out[n] = '\0';
}

int CreateNew(const char* path) {
  // O_SYNC sends each write to disk even though the process dies right after. O_TRUNC means a
  // second crash in the same second overwrites the first files.
  return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_SYNC | O_CLOEXEC, 0600);
}

// The section with the folders as configured and the three results (written whole, then renamed
// over the old file).
void WriteConfig(const char* logName, const char* dumpName) {
  // The temporary file holds only this section, and the rename replaces the whole config file with
  // it, so nothing else in that file is carried over.
  int fd = open(g.configTemp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  {
    // The scope ends the Out, flushing its text before fsync and close.
    Out o(fd);
    o.S("[").S(kSection).S("]\n");
    if (g.logPathSetting[0]) o.S(kLogPathKey).S("=").S(g.logPathSetting).S("\n");
    if (g.dumpPathSetting[0]) o.S(kDumpPathKey).S("=").S(g.dumpPathSetting).S("\n");
    o.S(kExePathKey).S("=").S(g.programPath).S("\n");
    o.S(kLogFileKey).S("=").S(logName).S("\n");
    o.S(kDumpFileKey).S("=").S(dumpName).S("\n");
  }
  // fsync before the rename, so the renamed file already holds its contents.
  fsync(fd);
  close(fd);
  rename(g.configTemp, g.configFile);
}

void StartMailer() {
  if (!g.mailer[0]) return;
  Out pid;
  // The process id is formatted in a small Out, then copied so the child has a plain string for
  // argv.
  pid.Dec(getpid());
  char pidText[32];
  CopyText(pidText, sizeof pidText, pid.Text());
#if defined(SYS_fork)
  // The raw call: fork handlers registered by libraries must not run in a dying process.
  pid_t child = static_cast<pid_t>(syscall(SYS_fork));
#else
  pid_t child = fork();
#endif
  // The child runs the mailer with the crashed process id as its only argument. If exec fails,
  // _exit skips exit handlers; the parent does not wait for the child.
  if (child == 0) {
    char* argv[] = {g.mailer, pidText, nullptr};
    execve(g.mailer, argv, environ);
    _exit(127);
  }
}

void Handle(int signo, siginfo_t* info, void* context) {
  if (!g_armed.exchange(false)) return;
  const auto* uc = static_cast<const ucontext_t*>(context);
  const Civil now = Now();
  Out stamp;
  // The stamp has the form YYYYMMDD HHMMSS, which gives the names "ERRORLOG <stamp>.log" and
  // "CRASH <stamp>.dmp", well within 64 bytes.
  stamp.Dec(now.year, 4, '0').Dec(now.month, 2, '0').Dec(now.day, 2, '0').S(" ");
  stamp.Dec(now.hour, 2, '0').Dec(now.minute, 2, '0').Dec(now.second, 2, '0');
  static char logName[64], dumpName[64], path[PATH_MAX];
  Out names;
  names.S("ERRORLOG ").S(stamp.Text()).S(".log");
  CopyText(logName, sizeof logName, names.Text());
  Out dumpText;
  dumpText.S("CRASH ").S(stamp.Text()).S(".dmp");
  CopyText(dumpName, sizeof dumpName, dumpText.Text());

  Join(path, sizeof path, g.logFolder, logName);
  int log = CreateNew(path);
  // Without a log file nothing else is attempted: no dump, config or mailer.
  if (log < 0) {
    static const char kFailed[] = "Error creating exception report\n";
    WriteAll(STDERR_FILENO, kFailed, sizeof kFailed - 1);
    return;
  }
  WriteLog(log, signo, info, uc, "QarnTovin - fatal signal", now);
  close(log);

  Join(path, sizeof path, g.dumpFolder, dumpName);
  // A dump that cannot be created is skipped; the config and the mailer still follow.
  int dump = CreateNew(path);
  if (dump >= 0) {
    static const char kWriting[] = "writing crash dump\n";
    WriteAll(STDERR_FILENO, kWriting, sizeof kWriting - 1);
    WriteDump(dump, signo, info, uc);
    close(dump);
  }
  WriteConfig(logName, dumpName);
  StartMailer();
}

void OnFatalSignal(int signo, siginfo_t* info, void* context) {
  // errno is saved and restored around the work, so the interrupted code sees its old value if it
  // resumes.
  const int saved = errno;
  Handle(signo, info, context);
  errno = saved;
  // Let the signal end the process as it would have without us.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  // With the default action in place, a fault raised by the instruction (si_code > 0) recurs when
  // the handler returns and ends the process. A signal that was sent, such as the one abort
  // raises, must be raised again.
  sigaction(signo, &dfl, nullptr);
  if (info == nullptr || info->si_code <= 0) raise(signo);  // sent, not raised by the instruction
}

}  // namespace

const char* SignalName(int signo, int code) {
  // Maps the signal and code to a message text; a SIGFPE code not listed here reads as a Float
  // Stack Check.
  switch (signo) {
    case SIGSEGV:
      return "an Access Violation";
    case SIGBUS:
      return code == BUS_ADRALN ? "a Datatype Misalignment" : "an In Page Error";
    case SIGILL:
      return code == ILL_PRVOPC ? "a Privileged Instruction" : "an Illegal Instruction";
    case SIGFPE:
      switch (code) {
        case FPE_INTDIV:
          return "an Integer Divide by Zero";
        case FPE_INTOVF:
          return "an Integer Overflow";
        case FPE_FLTDIV:
          return "a Float Divide by Zero";
        case FPE_FLTOVF:
          return "a Float Overflow";
        case FPE_FLTUND:
          return "a Float Underflow";
        case FPE_FLTRES:
          return "a Float Inexact Result";
        case FPE_FLTINV:
          return "a Float Invalid Operation";
        default:
          return "a Float Stack Check";
      }
    case SIGABRT:
      return "an Abort (an uncaught C++ exception or a failed check)";
    default:
      return "an Unknown exception type";
  }
}

bool Install(const Settings& settings) {
  // Disarmed while the block is rewritten, so a signal during a second Install only restores the
  // default action.
  g_armed = false;
  Copy(g.programPath, sizeof g.programPath, settings.programPath);
  // With no slash, rfind gives npos and npos + 1 is 0, so the whole path is used; the extension is
  // cut at the last dot. For example, "/opt/q/QarnTovin.bin" gives "QarnTovin".
  std::string name = settings.programPath.substr(settings.programPath.rfind('/') + 1);
  Copy(g.programName, sizeof g.programName, name.substr(0, name.rfind('.')));
  Copy(g.configFile, sizeof g.configFile, settings.configFile);
  Copy(g.configTemp, sizeof g.configTemp, settings.configFile + ".crash-tmp");
  auto setting = [&](const char* key) {
    return helperkit::ReadProfileString(settings.configFile, kSection, key).value_or("");
  };
  const std::string logPath = setting(kLogPathKey), dumpPath = setting(kDumpPathKey);
  Copy(g.logPathSetting, sizeof g.logPathSetting, logPath);
  Copy(g.dumpPathSetting, sizeof g.dumpPathSetting, dumpPath);
  // The default folder is created only when one of the two settings is missing and it will be
  // used.
  if (logPath.empty() || dumpPath.empty()) platform::MakeDirs(settings.defaultFolder);
  Copy(g.logFolder, sizeof g.logFolder, logPath.empty() ? settings.defaultFolder : logPath);
  Copy(g.dumpFolder, sizeof g.dumpFolder, dumpPath.empty() ? settings.defaultFolder : dumpPath);
  Copy(g.mailer, sizeof g.mailer, settings.mailerPath);

  time_t t = time(nullptr);
  struct tm local {};
  localtime_r(&t, &local);
  g.utcOffset = local.tm_gmtoff;
  // The pipe is made once. Zero-initialised storage starts probe[0] at 0, so the first call
  // creates it; after a failure both ends are -1 and the next Install tries again.
  if (g.probe[0] <= 0 && pipe2(g.probe, O_CLOEXEC | O_NONBLOCK) != 0) g.probe[0] = g.probe[1] = -1;
  void* warmUp[4];
  backtrace(warmUp, 4);  // loads the unwinder now, not inside the handler

  stack_t stack{};
  stack.ss_sp = g_altStack;
  stack.ss_size = sizeof g_altStack;
  // Without the alternate stack the call fails before any handler is registered.
  if (sigaltstack(&stack, nullptr) != 0) return false;
  struct sigaction action {};
  action.sa_sigaction = &OnFatalSignal;
  // SA_ONSTACK selects the alternate stack. SA_RESETHAND is not set because OnFatalSignal restores
  // the default action itself.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signo : kSignals)
    if (sigaction(signo, &action, nullptr) != 0) return false;
  g_armed = true;
  return true;
}

}  // namespace crash
