#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
"""The far end of the socket probe (run.sh): a web socket server on
loopback that answers the opening handshake, taking the mqtt subprotocol
when the client offers it, then waits for the client to close. With
--tls CERT KEY it speaks TLS first. Prints its port on the first line,
serves at most --connections clients and ends after --seconds."""

import argparse
import base64
import hashlib
import socket
import ssl
import sys
import time

# The key every server hashes with the client's to accept (RFC 6455, 1.3).
ACCEPT_GUID = b"258EAFA5-E914-47DA-95CA-C5AB0DC85B11"


def answer_handshake(connection):
    request = b""
    while b"\r\n\r\n" not in request:
        chunk = connection.recv(4096)
        if not chunk or len(request) > 65536:
            return False
        request += chunk
    headers = {}
    for line in request.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        headers[name.strip().lower()] = value.strip()
    key = headers.get(b"sec-websocket-key")
    if key is None:
        connection.sendall(b"HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n")
        return False
    accept = base64.b64encode(hashlib.sha1(key + ACCEPT_GUID).digest())
    offered = [p.strip() for p in headers.get(b"sec-websocket-protocol", b"").split(b",")]
    reply = (b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
             b"Connection: Upgrade\r\nSec-WebSocket-Accept: " + accept + b"\r\n")
    if b"mqtt" in offered:
        reply += b"Sec-WebSocket-Protocol: mqtt\r\n"
    connection.sendall(reply + b"\r\n")
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--connections", type=int, default=4)
    parser.add_argument("--seconds", type=float, default=120)
    args = parser.parse_args()
    context = None
    if args.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(*args.tls)
    end = time.monotonic() + args.seconds
    with socket.create_server(("127.0.0.1", 0)) as server:
        print(server.getsockname()[1], flush=True)
        for _ in range(args.connections):
            left = end - time.monotonic()
            if left <= 0:
                break
            server.settimeout(left)
            try:
                connection, _ = server.accept()
            except (TimeoutError, socket.timeout):
                break
            connection.settimeout(10)
            try:
                if context is not None:
                    connection = context.wrap_socket(connection, server_side=True)
                if answer_handshake(connection):
                    # The client ends it; whatever it sends is read away.
                    while connection.recv(4096):
                        pass
            except (OSError, ssl.SSLError) as error:
                print(f"loopback server: {error}", file=sys.stderr, flush=True)
            finally:
                connection.close()


if __name__ == "__main__":
    main()
