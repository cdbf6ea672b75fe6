#pragma once
// One running instance per user. The first start holds a lock file and listens on a local socket
// in the user's own folder; a later start finds the lock held, asks the first instance to show
// itself through the socket and ends. A lock left by a crashed instance is taken over.
#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class SingleInstance {
public:
  // folder: where the lock and the socket live (the user's runtime or cache folder).
  SingleInstance(const QString& folder, const QString& name);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this process is the first instance (and now listens for later ones). Otherwise the
  // first instance has been asked to show itself, and the answer is false.
  bool Claim();
  // Called in the first instance, on its event loop, whenever a later start asks it to show itself.
  void SetRaiseHandler(std::function<void()> handler) { onRaise_ = std::move(handler); }

  // The user's folder for the lock and the socket: $XDG_RUNTIME_DIR when set, else the cache folder.
  static QString DefaultFolder();

private:
  void OnConnection();

  QString lockPath_;
  QString socketPath_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> onRaise_;
};

}  // namespace platform
