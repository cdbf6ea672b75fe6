/*
 * Loads shared libraries by absolute path only. Open checks the path, resolves it to the real
 * file, checks who can write the file and its folder with OnlyOwnerCanWrite, and only then calls
 * dlopen. Each outcome goes into Status and the error text. The DynLib object owns the handle
 * until Close, Keep or its destructor.
 */
#include "platform/core/DynLib.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace platform {

bool OnlyOwnerCanWrite(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return false;
  // The owner must be root or the effective user.
  if (st.st_uid != 0 && st.st_uid != geteuid()) return false;
  if (st.st_mode & S_IWOTH) return false;
  // A group-writable file is safe only in the user's own group (the usual private user group).
  if ((st.st_mode & S_IWGRP) && st.st_gid != getegid()) return false;
  return true;
}

std::unique_ptr<DynLib> DynLib::Open(const std::string& path, Status* status, std::string* error) {
  auto fail = [&](Status s, std::string text) -> std::unique_ptr<DynLib> {
    if (status) *status = s;
    if (error) *error = std::move(text);
    return nullptr;
  };
  if (path.empty() || path[0] != '/') return fail(Status::kNotAbsolute, path + ": not an absolute path");
  char real[PATH_MAX];
  // realpath resolves links, so the ownership checks apply to the real file and its real folder,
  // not to a link.
  if (realpath(path.c_str(), real) == nullptr) return fail(Status::kMissing, path + ": no such file");
  const std::string file = real;
  const size_t slash = file.rfind('/');
  // "/lib.so" gives the folder "/".
  const std::string folder = slash == 0 ? std::string("/") : file.substr(0, slash);
  if (!OnlyOwnerCanWrite(file) || !OnlyOwnerCanWrite(folder))
    return fail(Status::kUnsafe, file + ": others can write it or its folder");
  // Clears any earlier message so that the dlerror call below reports this dlopen.
  dlerror();
  // RTLD_NOW resolves every symbol at once, so a missing dependency fails here; RTLD_NODELETE
  // keeps the code mapped after dlclose.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) {
    const char* text = dlerror();
    return fail(Status::kLoadFailed, text ? text : file + ": cannot be loaded");
  }
  if (status) *status = Status::kLoaded;
  return std::unique_ptr<DynLib>(new DynLib(handle, file));
}

DynLib::~DynLib() {
  Close();
}

void* DynLib::Symbol(const char* name) const {
  return handle_ ? dlsym(handle_, name) : nullptr;
}

bool DynLib::Close() {
  // Calling it again, or after Keep, does nothing and returns true.
  if (handle_ == nullptr) return true;
  void* handle = handle_;
  handle_ = nullptr;
  return dlclose(handle) == 0;
}

void* ProgramHandle() {
  // Opened once per process and never closed.
  static void* self = dlopen(nullptr, RTLD_LAZY);
  return self;
}

std::string ResolveAgainst(const std::string& folder, const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  return folder + "/" + name;
}

}  // namespace platform
