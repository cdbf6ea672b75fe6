# Every outside library the build uses, found once here; folders only link the imported targets.
# The Debian packages that provide them are installed by scripts/deps.sh.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Network Test WebEngineWidgets WebChannel PrintSupport)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(BZip2 REQUIRED)
find_package(LibXml2 REQUIRED)

pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(SQLCIPHER REQUIRED IMPORTED_TARGET sqlcipher)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(ODBC REQUIRED IMPORTED_TARGET odbc)
pkg_check_modules(ESPEAKNG REQUIRED IMPORTED_TARGET espeak-ng)
# pcaudiolib, the sound output espeak-ng itself plays through, ships no pkg-config file.
find_library(PCAUDIO_LIBRARY pcaudio REQUIRED)
find_path(PCAUDIO_INCLUDE_DIR pcaudiolib/audio.h REQUIRED)
add_library(Pcaudio::pcaudio UNKNOWN IMPORTED)
set_target_properties(Pcaudio::pcaudio PROPERTIES IMPORTED_LOCATION ${PCAUDIO_LIBRARY}
                                                  INTERFACE_INCLUDE_DIRECTORIES ${PCAUDIO_INCLUDE_DIR})

if(QTV_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The inviter's mail tests run aiosmtpd (python3-aiosmtpd) under the system's own Python.
  find_program(QTV_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
endif()
if(QTV_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
