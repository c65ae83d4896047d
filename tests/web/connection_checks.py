#!/usr/bin/env python3
"""connection_checks.py: the DevTools connection of chromium.py against a small WebSocket server
on 127.0.0.1 that splits a message across the reader's time-out, as a large console message (a
frame of the replay page) often is on a loaded machine. The read that runs out of time must
report a time-out, and the next read must return that message whole and then the one after it.
Exit code 1 when a message is lost or misread."""
import base64
import hashlib
import json
import os
import socket
import struct
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402

# name, about how many bytes a message has (the three length forms of a frame header), and how
# many of the first message's bytes come before the pause
CASES = [
    ("short", 100, 20),
    ("medium", 3000, 1000),
    ("large", 300000, 70000),
]
PAUSE = 1.0  # s between the two halves of the first message; the first read waits 0.3 s


def frame(payload):
    n = len(payload)
    if n < 126:
        head = bytes([0x81, n])
    elif n < 65536:
        head = bytes([0x81, 126]) + struct.pack(">H", n)
    else:
        head = bytes([0x81, 127]) + struct.pack(">Q", n)
    return head + payload


def serve(listener, messages, split, done):
    listener.settimeout(10)
    client, _ = listener.accept()
    with client:
        client.settimeout(10)
        head = b""
        while b"\r\n\r\n" not in head:
            head += client.recv(1)
        key = next(line.split(b":", 1)[1].strip() for line in head.split(b"\r\n")
                   if line.lower().startswith(b"sec-websocket-key:"))
        accept = base64.b64encode(hashlib.sha1(key + b"258EAFA5-E914-47DA-95CA-C5AB0DC85B11").digest())
        client.sendall(b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                       b"Sec-WebSocket-Accept: " + accept + b"\r\n\r\n")
        first, second = frame(messages[0]), frame(messages[1])
        client.sendall(first[:split])
        time.sleep(PAUSE)
        client.sendall(first[split:] + second)
        done.wait(5)  # the connection stays open until the reader is through


def check(name, size, split):
    messages = [json.dumps({"method": "Runtime.consoleAPICalled", "n": i, "pad": "x" * size}).encode() for i in range(2)]
    listener = socket.create_server(("127.0.0.1", 0))
    done = threading.Event()
    server = threading.Thread(target=serve, args=(listener, messages, split, done), daemon=True)
    server.start()
    try:
        connection = chromium.Connection(f"ws://127.0.0.1:{listener.getsockname()[1]}/devtools/page/1",
                                         time.monotonic() + 0.3)
        try:
            connection.receive()
            return f"{name}: the first read did not run out of time"
        except TimeoutError:
            pass
        connection.deadline = time.monotonic() + 5
        for i, want in enumerate(messages):
            try:
                got = connection.receive()
            except (TimeoutError, ConnectionError) as e:
                return f"{name}: message {i + 1} after the time-out was lost ({e})"
            if got != want.decode():
                return f"{name}: message {i + 1} after the time-out was misread ({got[:60]!r}...)"
        return None
    finally:
        done.set()
        server.join(5)
        listener.close()


def main():
    failed = False
    for name, size, split in CASES:
        error = check(name, size, split)
        print(error or f"{name}: a {size}-byte message split across a time-out arrives whole, and the next one")
        failed = failed or bool(error)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
