// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Linked into a copy of a program (CMakeLists.txt beside this file) so that
// it carries what a web socket client brings: Qt Network, Qt WebSockets and,
// where the platform has it, TLS. The program starts as ever; only when
// VANTOR_SOCKET_PROBE names a ws:// or wss:// address does it open a web
// socket there, asking for the mqtt subprotocol, say on standard error how
// that went, and end: 0 once it is open with the mqtt subprotocol, 1 on an
// error or another subprotocol, 2 when nothing happened within ten
// seconds. VANTOR_SOCKET_PROBE_CA may name a PEM file of a certificate
// authority to trust beside the system's.
#include <cstdio>

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>
#include <QtNetwork/qtnetworkglobal.h>
#if QT_CONFIG(ssl)
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#endif

namespace {

constexpr int kWaitMilliseconds = 10'000;

void Say(const QString& text) {
  std::fprintf(stderr, "socket probe: %s\n", qUtf8Printable(text));
  std::fflush(stderr);
}

void OpenProbeSocket() {
  const QByteArray address = qgetenv("VANTOR_SOCKET_PROBE");
  if (address.isEmpty()) return;
  auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest,
                                QCoreApplication::instance());
#if QT_CONFIG(ssl)
  Say(QStringLiteral("TLS through %1").arg(QSslSocket::activeBackend()));
  const QString authority = qEnvironmentVariable("VANTOR_SOCKET_PROBE_CA");
  if (!authority.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromPath(authority));
    socket->setSslConfiguration(tls);
  }
  QObject::connect(socket, &QWebSocket::sslErrors, socket,
                   [](const QList<QSslError>& errors) {
                     for (const QSslError& error : errors)
                       Say(QStringLiteral("TLS: %1").arg(error.errorString()));
                   });
#endif
  QObject::connect(socket, &QWebSocket::connected, socket, [socket] {
    const QString subprotocol = socket->subprotocol();
    Say(QStringLiteral("open, subprotocol '%1'").arg(subprotocol));
    QCoreApplication::exit(subprotocol == QLatin1String("mqtt") ? 0 : 1);
  });
  QObject::connect(socket, &QWebSocket::errorOccurred, socket, [socket] {
    Say(QStringLiteral("error: %1").arg(socket->errorString()));
    QCoreApplication::exit(1);
  });
  QTimer::singleShot(kWaitMilliseconds, socket, [] {
    Say(QStringLiteral("no answer within the wait"));
    QCoreApplication::exit(2);
  });
  QWebSocketHandshakeOptions options;
  options.setSubprotocols({QStringLiteral("mqtt")});
  socket->open(QUrl(QString::fromUtf8(address)), options);
}

}  // namespace

// Run once the program has made its application object, before its window.
Q_COREAPP_STARTUP_FUNCTION(OpenProbeSocket)
