#pragma once
// The one way the program loads a shared library at run time. Only absolute paths are taken, so
// the loader's search never picks a library from elsewhere, and a library that someone other than
// its user (or root) could replace is refused: the file, and the folder holding it, must be owned
// by the user or root and writable by no one else.
#include <memory>
#include <string>

namespace platform {

class DynLib {
public:
  enum class Status {
    kLoaded,
    kMissing,      // no such file
    kNotAbsolute,  // a relative path
    kUnsafe,       // the file or its folder can be written by others
    kLoadFailed,   // the loader refused it (not a library, missing dependency, ...)
  };

  // The library, or null with the reason in `status` (and the loader's text in `error`).
  static std::unique_ptr<DynLib> Open(const std::string& path, Status* status = nullptr,
                                      std::string* error = nullptr);
  ~DynLib();
  DynLib(const DynLib&) = delete;
  DynLib& operator=(const DynLib&) = delete;

  // The address of an exported symbol, or null.
  void* Symbol(const char* name) const;
  template <typename Fn>
  Fn Function(const char* name) const {
    return reinterpret_cast<Fn>(Symbol(name));
  }

  // Lets go of the library; false when the loader reports a failure. Its code stays mapped until
  // the process ends: objects it left with others (Qt keeps some until the application object
  // goes) may still call into it.
  bool Close();
  // Leaves the library loaded for the rest of the process; the destructor then unloads nothing.
  void Keep() { handle_ = nullptr; }
  const std::string& Path() const { return path_; }

private:
  DynLib(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
  void* handle_;
  std::string path_;
};

// True when the path is a file (or folder) that only its user or root can change.
bool OnlyOwnerCanWrite(const std::string& path);

// The handle of the running program itself.
void* ProgramHandle();

// `name` when it is absolute, otherwise `folder` + "/" + `name`.
std::string ResolveAgainst(const std::string& folder, const std::string& name);

}  // namespace platform
