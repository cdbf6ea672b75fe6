#include "platform/gui/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>

#include "platform/core/AppPaths.h"

namespace platform {

namespace {
constexpr char kRaise[] = "raise\n";
}

SingleInstance::SingleInstance(const QString& folder, const QString& name)
    : lockPath_(folder + "/" + name + ".lock"), socketPath_(folder + "/" + name + ".sock"), lock_(lockPath_) {
  lock_.setStaleLockTime(0);  // only a lock whose process is gone counts as stale
}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
}

QString SingleInstance::DefaultFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists()) {
    const QString dir = QString::fromLocal8Bit(runtime) + "/QarnTovin";
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir;
  }
  return QString::fromStdString(UserCacheDir());
}

bool SingleInstance::Claim() {
  if (lock_.tryLock(0)) {
    // The socket of a crashed instance may still be there.
    QLocalServer::removeServer(socketPath_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_.get(), &QLocalServer::newConnection, [this] { OnConnection(); });
    server_->listen(socketPath_);
    return true;
  }
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (socket.waitForConnected(1000)) {
    socket.write(kRaise);
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
  }
  return false;
}

void SingleInstance::OnConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, [this, socket] {
      if (socket->readAll().startsWith("raise") && onRaise_) onRaise_();
    });
  }
}

}  // namespace platform
