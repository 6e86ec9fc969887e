// The names of the C library that a BASIC name can be spelt as: letters
// and digits only, the C keywords apart. They were taken from what the
// headers a translated program may include declare (stdio.h, stdlib.h,
// string.h, stddef.h, stdarg.h, setjmp.h, errno.h, glob.h, unistd.h,
// sys/stat.h, time.h, math.h, ctype.h, termios.h, fcntl.h, sys/ioctl.h,
// sys/types.h, sys/time.h and ix.h, in the default and the C99 mode) and
// from the run-time routines vorn writes, and are sorted for the search.
#include "analysis/c_library_names.h"

#include <algorithm>
#include <iterator>

namespace vorn {
namespace {

// Tells whether a name is already taken in C, as a keyword or by something that the headers or the
// run-time routines of a translated program declare. isCKeyword scans the keyword table, while
// cLibraryName tries four other tables in turn and answers with the class of the first one that
// has the name. Neither consults the other, so a caller that needs both answers has to ask both.
// The tables are compile-time constants and a lookup keeps no state. Spelling counts exactly: Int
// is a called routine, int a keyword, and INT is in no table.
constexpr std::string_view kCKeywords[] = {
    "auto",   "break",  "case",     "char",   "const",    "continue", "default",  "do",
    "double", "else",   "enum",     "extern", "float",    "for",      "goto",     "if",
    "inline", "int",    "long",     "register", "restrict", "return", "short",    "signed",
    "sizeof", "static", "struct",   "switch", "typedef",  "union",    "unsigned", "void",
    "volatile", "while"};

// Functions and objects of the headers that the generated C never writes.
constexpr std::string_view kUnwritten[] = {
    "CCEQ", "CTRL", "WEXITSTATUS", "WIFCONTINUED", "WIFEXITED", "WIFSIGNALED", "WIFSTOPPED",
    "WSTOPSIG", "WTERMSIG", "a64l", "abort", "abs", "acct", "acos", "acosf", "acosh", "acoshf",
    "acoshl", "acosl", "adjtime", "alarm", "alloca", "arc4random", "asin", "asinf", "asinh",
    "asinhf", "asinhl", "asinl", "atan2", "atan2f", "atan2l", "atanf", "atanh", "atanhf",
    "atanhl", "atanl", "atof", "atol", "atoll", "bcmp", "bcopy", "be16toh", "be32toh",
    "be64toh", "brk", "bsearch", "bzero", "cbrt", "cbrtf", "cbrtl", "ceilf", "ceill",
    "cfgetispeed", "cfgetospeed", "cfmakeraw", "cfsetispeed", "cfsetospeed", "cfsetspeed",
    "chmod", "chown", "chroot", "clearenv", "clearerr", "close", "closefrom", "confstr",
    "copysign", "copysignf", "copysignl", "cosf", "cosh", "coshf", "coshl", "cosl", "creat",
    "crypt", "ctermid", "ctime", "daemon", "daylight", "difftime", "div", "dprintf", "drand48",
    "drem", "dremf", "dreml", "dup", "dup2", "dysize", "ecvt", "endusershell", "erand48", "erf",
    "erfc", "erfcf", "erfcl", "erff", "erfl", "execl", "execle", "execlp", "execv", "execve",
    "execvp", "exp2", "exp2f", "exp2l", "expf", "expl", "expm1", "expm1f", "expm1l", "fabsf",
    "fabsl", "faccessat", "fchdir", "fchmod", "fchmodat", "fchown", "fchownat", "fcvt",
    "fdatasync", "fdim", "fdimf", "fdiml", "fdopen", "ferror", "fexecve", "ffs", "ffsl",
    "ffsll", "fgetpos", "fileno", "finite", "finitef", "finitel", "flockfile", "floorf",
    "floorl", "fma", "fmaf", "fmal", "fmax", "fmaxf", "fmaxl", "fmemopen", "fmin", "fminf",
    "fminl", "fmodf", "fmodl", "fork", "fpathconf", "fpclassify", "freopen", "frexp", "frexpf",
    "frexpl", "fseeko", "fsetpos", "fstat", "fstatat", "fsync", "ftello", "ftruncate",
    "ftrylockfile", "funlockfile", "futimens", "futimes", "gamma", "gammaf", "gammal", "gcvt",
    "getcwd", "getdelim", "getdomainname", "getdtablesize", "getegid", "getentropy", "geteuid",
    "getgid", "getgroups", "gethostid", "gethostname", "getitimer", "getline", "getloadavg",
    "getlogin", "getopt", "getpagesize", "getpass", "getpgid", "getpgrp", "getpid", "getppid",
    "gets", "getsid", "getsubopt", "getuid", "getusershell", "getw", "getwd", "gmtime",
    "htobe16", "htobe32", "htobe64", "htole16", "htole32", "htole64", "hypot", "hypotf",
    "hypotl", "ilogb", "ilogbf", "ilogbl", "index", "initstate", "isalnum", "isalpha",
    "isascii", "isblank", "iscntrl", "isfinite", "isgraph", "isgreater", "isgreaterequal",
    "isinf", "isinff", "isinfl", "isless", "islessequal", "islessgreater", "islower", "isnan",
    "isnanf", "isnanl", "isnormal", "isprint", "ispunct", "isspace", "isunordered", "isupper",
    "j0", "j0f", "j0l", "j1", "j1f", "j1l", "jn", "jnf", "jnl", "jrand48", "l64a", "labs",
    "lchmod", "lchown", "lcong48", "ldexp", "ldexpf", "ldexpl", "ldiv", "le16toh", "le32toh",
    "le64toh", "lgamma", "lgammaf", "lgammal", "linkat", "llabs", "lldiv", "llrint", "llrintf",
    "llrintl", "llround", "llroundf", "llroundl", "lockf", "log10", "log10f", "log10l", "log1p",
    "log1pf", "log1pl", "log2", "log2f", "log2l", "logb", "logbf", "logbl", "logf", "logl",
    "lrand48", "lrintf", "lrintl", "lround", "lroundf", "lroundl", "lseek", "lstat", "lutimes",
    "mblen", "mbstowcs", "mbtowc", "memccpy", "memchr", "memcmp", "mkdirat", "mkdtemp",
    "mkfifo", "mkfifoat", "mknod", "mknodat", "mkstemp", "mkstemps", "mktemp", "modf", "modff",
    "modfl", "mrand48", "nan", "nanf", "nanl", "nanosleep", "nearbyint", "nearbyintf",
    "nearbyintl", "nextafter", "nextafterf", "nextafterl", "nexttoward", "nexttowardf",
    "nexttowardl", "nice", "nrand48", "offsetof", "openat", "optarg", "opterr", "optind",
    "optopt", "pathconf", "pause", "pclose", "perror", "pipe", "popen", "powf", "powl", "pread",
    "profil", "pselect", "putc", "putchar", "putenv", "puts", "putw", "pwrite", "qecvt",
    "qfcvt", "qgcvt", "qsort", "quot", "random", "readlink", "readlinkat", "realloc",
    "reallocarray", "realpath", "remainder", "remainderf", "remainderl", "remquo", "remquof",
    "remquol", "renameat", "revoke", "rewind", "rindex", "rintf", "rintl", "round", "roundf",
    "roundl", "rpmatch", "sbrk", "scalb", "scalbf", "scalbl", "scalbln", "scalblnf", "scalblnl",
    "scalbn", "scalbnf", "scalbnl", "scanf", "seed48", "setbuf", "setbuffer", "setdomainname",
    "setegid", "setenv", "seteuid", "setgid", "sethostid", "sethostname", "setitimer",
    "setlinebuf", "setlogin", "setpgid", "setpgrp", "setregid", "setreuid", "setsid",
    "setstate", "settimeofday", "setuid", "setusershell", "setvbuf", "siglongjmp", "signbit",
    "signgam", "significand", "significandf", "significandl", "sigsetjmp", "sinf", "sinh",
    "sinhf", "sinhl", "sinl", "sleep", "sqrtf", "sqrtl", "srand48", "srandom", "stpcpy",
    "stpncpy", "strcasecmp", "strcoll", "strcspn", "strdup", "strerror", "strncasecmp",
    "strndup", "strnlen", "strrchr", "strsep", "strsignal", "strspn", "strtof", "strtok",
    "strtold", "strtoll", "strtoq", "strtoul", "strtoull", "strtouq", "strxfrm", "symlink",
    "symlinkat", "sync", "syscall", "sysconf", "tanf", "tanh", "tanhf", "tanhl", "tanl",
    "tcdrain", "tcflow", "tcflush", "tcgetpgrp", "tcgetsid", "tcsendbreak", "tcsetpgrp",
    "tempnam", "tgamma", "tgammaf", "tgammal", "timegm", "timelocal", "timeradd", "timerclear",
    "timercmp", "timerisset", "timersub", "timezone", "tmpfile", "tmpnam", "toascii", "tolower",
    "trunc", "truncate", "truncf", "truncl", "ttyname", "ttyslot", "tzname", "tzset", "ualarm",
    "uint", "ulong", "umask", "unlink", "unlinkat", "unsetenv", "ushort", "usleep", "utimensat",
    "utimes", "valloc", "vdprintf", "vfork", "vfprintf", "vfscanf", "vhangup", "vprintf",
    "vscanf", "vsprintf", "vsscanf", "wcstombs", "wctomb", "y0", "y0f", "y0l", "y1f", "y1l",
    "yn", "ynf", "ynl",
};

// Constants the headers define as macros, which the generated C never
// writes either.
constexpr std::string_view kMacros[] = {
    "ACCESSPERMS", "ALLPERMS", "B0", "B1000000", "B110", "B115200", "B1152000", "B1200", "B134",
    "B150", "B1500000", "B1800", "B19200", "B200", "B2000000", "B230400", "B2400", "B2500000",
    "B300", "B3000000", "B3500000", "B38400", "B4000000", "B460800", "B4800", "B50", "B500000",
    "B57600", "B576000", "B600", "B75", "B921600", "B9600", "BRKINT", "BS0", "BS1", "BSDLY",
    "BUFSIZ", "CBAUD", "CBAUDEX", "CBRK", "CDISCARD", "CDSUSP", "CEOF", "CEOL", "CEOT",
    "CERASE", "CFLUSH", "CIBAUD", "CINTR", "CKILL", "CLNEXT", "CLOCAL", "CMIN", "CMSPAR",
    "CQUIT", "CR0", "CR1", "CR2", "CR3", "CRDLY", "CREAD", "CREPRINT", "CRPRNT", "CRTSCTS",
    "CS5", "CS6", "CS7", "CS8", "CSIZE", "CSTART", "CSTATUS", "CSTOP", "CSTOPB", "CSUSP",
    "CTIME", "CWERASE", "DEFFILEMODE", "E2BIG", "EACCES", "EADDRINUSE", "EADDRNOTAVAIL", "EADV",
    "EAFNOSUPPORT", "EAGAIN", "EALREADY", "EBADE", "EBADF", "EBADFD", "EBADMSG", "EBADR",
    "EBADRQC", "EBADSLT", "EBFONT", "EBUSY", "ECANCELED", "ECHILD", "ECHOCTL", "ECHOE", "ECHOK",
    "ECHOKE", "ECHONL", "ECHOPRT", "ECHRNG", "ECOMM", "ECONNABORTED", "ECONNREFUSED",
    "ECONNRESET", "EDEADLK", "EDEADLOCK", "EDESTADDRREQ", "EDOM", "EDOTDOT", "EDQUOT", "EEXIST",
    "EFAULT", "EFBIG", "EHOSTDOWN", "EHOSTUNREACH", "EHWPOISON", "EIDRM", "EILSEQ",
    "EINPROGRESS", "EINTR", "EINVAL", "EIO", "EISCONN", "EISDIR", "EISNAM", "EKEYEXPIRED",
    "EKEYREJECTED", "EKEYREVOKED", "EL2HLT", "EL2NSYNC", "EL3HLT", "EL3RST", "ELIBACC",
    "ELIBBAD", "ELIBEXEC", "ELIBMAX", "ELIBSCN", "ELNRNG", "ELOOP", "EMEDIUMTYPE", "EMFILE",
    "EMLINK", "EMSGSIZE", "EMULTIHOP", "ENAMETOOLONG", "ENAVAIL", "ENETDOWN", "ENETRESET",
    "ENETUNREACH", "ENFILE", "ENOANO", "ENOBUFS", "ENOCSI", "ENODATA", "ENODEV", "ENOEXEC",
    "ENOKEY", "ENOLCK", "ENOLINK", "ENOMEDIUM", "ENOMEM", "ENOMSG", "ENONET", "ENOPKG",
    "ENOPROTOOPT", "ENOSPC", "ENOSR", "ENOSTR", "ENOSYS", "ENOTBLK", "ENOTCONN", "ENOTDIR",
    "ENOTEMPTY", "ENOTNAM", "ENOTRECOVERABLE", "ENOTSOCK", "ENOTSUP", "ENOTTY", "ENOTUNIQ",
    "ENXIO", "EOPNOTSUPP", "EOVERFLOW", "EOWNERDEAD", "EPERM", "EPFNOSUPPORT", "EPIPE",
    "EPROTO", "EPROTONOSUPPORT", "EPROTOTYPE", "ERANGE", "EREMCHG", "EREMOTE", "EREMOTEIO",
    "ERESTART", "ERFKILL", "EROFS", "ESHUTDOWN", "ESOCKTNOSUPPORT", "ESPIPE", "ESRCH", "ESRMNT",
    "ESTALE", "ESTRPIPE", "ETIME", "ETIMEDOUT", "ETOOMANYREFS", "ETXTBSY", "EUCLEAN", "EUNATCH",
    "EUSERS", "EWOULDBLOCK", "EXFULL", "EXTA", "EXTB", "EXTPROC", "FAPPEND", "FASYNC", "FF0",
    "FF1", "FFDLY", "FFSYNC", "FIOASYNC", "FIOCLEX", "FIONBIO", "FIONCLEX", "FIONREAD",
    "FIOQSIZE", "FLUSHO", "FNDELAY", "FNONBLOCK", "HUPCL", "ICRNL", "IEXTEN", "IGNBRK", "IGNCR",
    "IGNPAR", "IMAXBEL", "INFINITY", "INLCR", "INPCK", "ISIG", "ISTRIP", "IUCLC", "IUTF8",
    "IXANY", "IXOFF", "IXON", "NAN", "NCC", "NCCS", "NFDBITS", "NL0", "NL1", "NLDLY", "NOFLSH",
    "OCRNL", "OFDEL", "OFILL", "OLCUC", "ONLCR", "ONLRET", "ONOCR", "OPOST", "PARENB", "PARMRK",
    "PARODD", "PENDIN", "SIOCADDDLCI", "SIOCADDMULTI", "SIOCADDRT", "SIOCDARP", "SIOCDELDLCI",
    "SIOCDELMULTI", "SIOCDELRT", "SIOCDEVPRIVATE", "SIOCDIFADDR", "SIOCDRARP", "SIOCGARP",
    "SIOCGIFADDR", "SIOCGIFBR", "SIOCGIFBRDADDR", "SIOCGIFCONF", "SIOCGIFCOUNT",
    "SIOCGIFDSTADDR", "SIOCGIFENCAP", "SIOCGIFFLAGS", "SIOCGIFHWADDR", "SIOCGIFINDEX",
    "SIOCGIFMAP", "SIOCGIFMEM", "SIOCGIFMETRIC", "SIOCGIFMTU", "SIOCGIFNAME", "SIOCGIFNETMASK",
    "SIOCGIFPFLAGS", "SIOCGIFSLAVE", "SIOCGIFTXQLEN", "SIOCGRARP", "SIOCPROTOPRIVATE",
    "SIOCRTMSG", "SIOCSARP", "SIOCSIFADDR", "SIOCSIFBR", "SIOCSIFBRDADDR", "SIOCSIFDSTADDR",
    "SIOCSIFENCAP", "SIOCSIFFLAGS", "SIOCSIFHWADDR", "SIOCSIFHWBROADCAST", "SIOCSIFLINK",
    "SIOCSIFMAP", "SIOCSIFMEM", "SIOCSIFMETRIC", "SIOCSIFMTU", "SIOCSIFNAME", "SIOCSIFNETMASK",
    "SIOCSIFPFLAGS", "SIOCSIFSLAVE", "SIOCSIFTXQLEN", "SIOCSRARP", "SIOGIFINDEX", "TAB0",
    "TAB1", "TAB2", "TAB3", "TABDLY", "TCFLSH", "TCGETS", "TCGETS2", "TCGETX", "TCIFLUSH",
    "TCIOFF", "TCIOFLUSH", "TCION", "TCOFLUSH", "TCOOFF", "TCOON", "TCSADRAIN", "TCSAFLUSH",
    "TCSBRK", "TCSBRKP", "TCSETAF", "TCSETAW", "TCSETS", "TCSETS2", "TCSETSF", "TCSETSF2",
    "TCSETSW", "TCSETSW2", "TCSETX", "TCSETXF", "TCSETXW", "TCXONC", "TIOCCBRK", "TIOCCONS",
    "TIOCEXCL", "TIOCGDEV", "TIOCGETD", "TIOCGEXCL", "TIOCGICOUNT", "TIOCGISO7816",
    "TIOCGLCKTRMIOS", "TIOCGPGRP", "TIOCGPKT", "TIOCGPTLCK", "TIOCGPTN", "TIOCGPTPEER",
    "TIOCGRS485", "TIOCGSERIAL", "TIOCGSID", "TIOCGSOFTCAR", "TIOCGWINSZ", "TIOCINQ",
    "TIOCLINUX", "TIOCMBIC", "TIOCMBIS", "TIOCMGET", "TIOCMIWAIT", "TIOCMSET", "TIOCNOTTY",
    "TIOCNXCL", "TIOCOUTQ", "TIOCPKT", "TIOCSBRK", "TIOCSCTTY", "TIOCSERCONFIG",
    "TIOCSERGETLSR", "TIOCSERGETMULTI", "TIOCSERGSTRUCT", "TIOCSERGWILD", "TIOCSERSETMULTI",
    "TIOCSERSWILD", "TIOCSETD", "TIOCSIG", "TIOCSISO7816", "TIOCSLCKTRMIOS", "TIOCSPGRP",
    "TIOCSPTLCK", "TIOCSRS485", "TIOCSSERIAL", "TIOCSSOFTCAR", "TIOCSTI", "TIOCSWINSZ",
    "TIOCVHANGUP", "TOSTOP", "VDISCARD", "VEOF", "VEOL", "VEOL2", "VERASE", "VINTR", "VKILL",
    "VLNEXT", "VQUIT", "VREPRINT", "VSTART", "VSTOP", "VSUSP", "VSWTC", "VT0", "VT1", "VTDLY",
    "VWERASE", "WCONTINUED", "WEXITED", "WNOHANG", "WNOWAIT", "WSTOPPED", "WUNTRACED", "XCASE",
    "XTABS", "linux", "unix",
};

// Functions the generated C calls.
constexpr std::string_view kCalled[] = {
    "ASC", "CDBL", "CLNG", "CLS", "COLOR", "CSNG", "CSRLIN", "DBL", "ERL", "ERR", "EXISTS",
    "Exp", "FIX", "FREEFILE", "IDIV", "INPUT", "INSTR", "Int", "LEN", "Log", "MAX", "MIN",
    "Nint", "POS", "RANDOMIZE", "RND", "SGN", "Sqr", "TIMER", "VAL", "access", "asctime",
    "atan", "atexit", "atoi", "calloc", "ceil", "chdir", "clock", "cos", "eof", "exit", "exp",
    "fabs", "fclose", "fcntl", "feof", "fflush", "fgetc", "fgets", "floor", "fmod", "fopen",
    "fprintf", "fputc", "fputs", "fread", "free", "fscanf", "fseek", "ftell", "fwrite", "getc",
    "getchar", "getenv", "gettimeofday", "gifinfo", "glob", "globfree", "ioctl", "isatty",
    "isdigit", "isxdigit", "ixbox", "ixcirc", "ixclip1", "ixclrwi", "ixclswi", "ixcursor",
    "ixdogif", "ixdrmde", "ixflare", "ixgetcol", "ixgetge", "ixldgif", "ixline", "ixmarke",
    "ixnocli", "ixopnds", "ixopnwi", "ixpicanim", "ixpicget", "ixpicput", "ixpset", "ixqcirc",
    "ixqcls", "ixqcolor", "ixqcolours", "ixqdraw", "ixqget", "ixqinput", "ixqline", "ixqlocate",
    "ixqpage", "ixqpaint", "ixqpalette", "ixqpalreset", "ixqpcopy", "ixqpmap", "ixqpoint",
    "ixqpointn", "ixqprintf", "ixqpset", "ixqput", "ixqscreen", "ixqsleep", "ixqview",
    "ixqviewprint", "ixqwait", "ixqwidth", "ixqwindow", "ixreqlo", "ixreqst", "ixselwi",
    "ixsetbg", "ixsetco", "ixsetfc", "ixsetfs", "ixsetlc", "ixsetln", "ixsetls", "ixsetmc",
    "ixsetms", "ixsetmts", "ixsetta", "ixsettc", "ixsettf", "ixtext", "ixtitle", "ixupdwi",
    "ixwarp", "ixwptrq", "link", "localtime", "log", "longjmp", "lrint", "main", "malloc",
    "memcpy", "memmove", "memset", "mkdir", "mktime", "open", "pow", "printf", "rand", "read",
    "remove", "rename", "rint", "rmdir", "select", "setjmp", "sin", "snprintf", "sprintf",
    "sqrt", "srand", "sscanf", "stat", "strcat", "strchr", "strcmp", "strcpy", "strftime",
    "strlen", "strncat", "strncmp", "strncpy", "strpbrk", "strstr", "strtod", "strtol",
    "system", "tan", "tcgetattr", "tcsetattr", "time", "toupper", "ungetc", "vsnprintf",
    "write", "y1",
};

// Objects and constants the generated C uses as they are.
constexpr std::string_view kUsed[] = {
    "ECHO", "ENOENT", "EOF", "EXDEV", "FILE", "ICANON", "LMAX", "NULL", "TCGETA", "TCSANOW",
    "TCSETA", "VMIN", "VTIME", "argv", "errno", "stderr", "stdin", "stdout",
};

// Taking the array by reference lets the compiler deduce N, so a name added to a table is searched
// without a count to keep up to date; a plain pointer would not compile here. The search halves
// the range at each step, which comes to about ten steps even for the longest table. The name is
// compared and not kept, so it need not outlive the call.
template <std::size_t N>
bool holds(const std::string_view (&names)[N], std::string_view name) {
  // Binary search relies on the table being sorted by character code, where digits come before
  // capitals and capitals before small letters. EXISTS therefore stands before Exp, since 'X' is
  // 88 and 'x' is 120, and atan2l stands before atanf. An entry put in dictionary order instead
  // can be missed although it is in the table, or hide its neighbours, and nothing reports it.
  // Keep this order when adding names.
  return std::binary_search(std::begin(names), std::end(names), name);
}

}  // namespace

// Answers for exact, lower-case spellings: while is a keyword, While and WHILE are not. The C99
// words inline and restrict count as keywords too, so they are refused even where an older C mode
// would allow them as names. Words that begin with an underscore, such as _Bool, are not in the
// table and give false, as does an empty name.
bool isCKeyword(std::string_view name) {
  // A plain scan from front to back, so unlike the other tables this one would still work if a
  // word were added out of order. Views are compared by length and characters, not by address: do
  // does not match double, and the name may be a slice of a longer line with no terminator after
  // it.
  return std::find(std::begin(kCKeywords), std::end(kCKeywords), name) != std::end(kCKeywords);
}

// The first table that has the name decides, so a name entered in two of them would get the class
// of the earlier one and the later entry would have no effect. Keywords are not looked up: while
// comes back as None, the same answer as for a name that C does not know at all. None alone
// therefore does not mean that the name can be used in C.
CLibraryName cLibraryName(std::string_view name) {
  // The empty test must stay first, because name[0] may not be read from an empty view. The range
  // is a quick way out for names that start with a digit, as no entry does. It runs from 65 to 122
  // and so also lets through the few signs between 'Z' and 'a'; _exit, for instance, passes, is
  // found in none of the tables and ends as None at the bottom.
  if (name.empty() || !(name[0] >= 'A' && name[0] <= 'z')) return CLibraryName::None;
  // Besides plain functions such as index, this class takes in macros with arguments, such as
  // offsetof. The preprocessor replaces those only where a parenthesis follows the name, so they
  // behave unlike the constants in the next table. An ordinary function name can be hidden by a
  // variable declared inside a C function, but at file level the same name clashes with the
  // header's declaration.
  if (holds(kUnwritten, name)) return CLibraryName::Unwritten;
  // Kept apart because scope does not help against these: the preprocessor replaces the name
  // wherever it stands after the header, even in a local declaration. With GCC's default mode,
  // where linux is predefined as 1, a declaration 'int linux;' reaches the compiler as 'int 1;'
  // and is a syntax error.
  if (holds(kMacros, name)) return CLibraryName::Macro;
  // A variable that hides one of these breaks the calls in its scope: with a local int named
  // strlen, strlen(s) no longer compiles. Close spellings can fall into different classes. y1 gets
  // here because the first table has y0 and y1f but not y1, and log is found here while log10 was
  // already answered as Unwritten. A routine that the generated C starts to call belongs in this
  // table and has to leave the first one, which would otherwise answer before it.
  if (holds(kCalled, name)) return CLibraryName::Called;
  // This table mixes kinds: NULL and EOF are macros, FILE is a type, argv is the parameter of
  // main, and LMAX is a size that the translated programs define themselves. Used thus tells that
  // the generated C relies on the name, not what the name stands for. ECHO is found only here,
  // after the macro table, which has ECHOE and ECHOK, has failed to match it.
  if (holds(kUsed, name)) return CLibraryName::Used;
  // Reached after four failed searches, by ordinary names such as total as well as by keywords and
  // by library names in another case: exp and Exp are both Called, but EXP ends here.
  return CLibraryName::None;
}

}  // namespace vorn
