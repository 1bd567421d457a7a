#!/usr/bin/env python3
"""A loopback HTTP peer for the update check and feedback tests.

Binds 127.0.0.1 on a free port, prints "PORT <n>" once it listens, then serves:
  GET  /<name>.plist     version descriptions written by plistlib (see DESCRIPTIONS)
  GET  /notxml.txt       a body without an XML declaration
  GET  /broken           status 500 with the "new" description as its body
  GET  /redirect         302 to /new.plist
  GET  /close            closes the connection without answering
  GET  /hang             never answers
  GET  /endless          a body without a length that never ends
  GET  /large?mb=N       a body of N megabytes (default 300) with its length
  GET  /trickle          a body of 1000 bytes, one byte every 100 ms
  GET  anything else     404
  POST any path          records the form as a JSON line "POST {...}" on stdout, then answers with
                         the status and body given by the query (?status=200&reply=1), or a body of
                         replybytes bytes of "x" when that is given
"""
import json
import os
import sys
import tempfile
import time
import plistlib
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, parse_qsl, urlsplit

DESCRIPTIONS = {
    "new": {
        "productName": "Vellumark",
        "productVersion": "2.0",
        "productReleaseNotes": "Faster & better <b>",
        "productPageURL": "http://127.0.0.1/product?a=1&b=2",
        "productDownloadURL": ["http://127.0.0.1/one.zip", "http://127.0.0.1/two.zip"],
    },
    "same": {"productVersion": "1.0.0", "productPageURL": "http://127.0.0.1/same"},
    "decorated": {"productVersion": "1.00.0"},
    "entities": {"productVersion": "1.0 & up", "productReleaseNotes": "a < b > c & \"d\""},
    "unicode": {"productVersion": "2.0\u03b2", "productReleaseNotes": "Gr\u00f6\u00dfere Kn\u00f6pfe \u2713"},
    "minimal": {"productVersion": "1.0.1"},
    "noversion": {"productName": "Vellumark", "productReleaseNotes": "none"},
    "unsafe": {"productVersion": "9.0", "productPageURL": "file:///etc/passwd"},
}


def write_descriptions(folder):
    for name, content in DESCRIPTIONS.items():
        with open(os.path.join(folder, name + ".plist"), "wb") as out:
            out.write(plistlib.dumps(content))
    with open(os.path.join(folder, "garbage.plist"), "wb") as out:
        out.write(b"\xff\xfe junk before the declaration \x00\n" + plistlib.dumps({"productVersion": "3.0"}))
    with open(os.path.join(folder, "notxml.txt"), "wb") as out:
        out.write(b"<html><body>Not a property list</body></html>")


class Handler(SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        path = urlsplit(self.path).path
        if path == "/close":
            self.close_connection = True
            self.connection.shutdown(2)
            return
        if path == "/hang":
            time.sleep(60)
            return
        if path in ("/endless", "/large", "/trickle"):
            self.send_body(path)
            return
        if path == "/redirect":
            self.send_response(302)
            self.send_header("Location", "/new.plist")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if path == "/broken":
            body = plistlib.dumps(DESCRIPTIONS["new"])
            self.send_response(500)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()

    def send_body(self, path):
        chunk = b"x" * 65536
        query = parse_qs(urlsplit(self.path).query)
        megabytes = int(query.get("mb", ["300"])[0])
        self.send_response(200)
        if path == "/large":
            self.send_header("Content-Length", str(megabytes * 1024 * 1024))
        elif path == "/trickle":
            self.send_header("Content-Length", "1000")
        self.end_headers()
        try:
            if path == "/endless":
                while True:
                    self.wfile.write(chunk)
            elif path == "/large":
                for _ in range(megabytes * 16):
                    self.wfile.write(chunk)
            else:
                for _ in range(1000):
                    self.wfile.write(b"x")
                    self.wfile.flush()
                    time.sleep(0.1)
        except OSError:
            pass

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length).decode("ascii")
        record = {
            "path": urlsplit(self.path).path,
            "contentType": self.headers.get("Content-Type", ""),
            "raw": body,
            "fields": parse_qsl(body, keep_blank_values=True, strict_parsing=bool(body), encoding="utf-8", errors="strict"),
        }
        print("POST " + json.dumps(record), flush=True)
        query = parse_qs(urlsplit(self.path).query, keep_blank_values=True)
        status = int(query.get("status", ["200"])[0])
        reply = query.get("reply", ["1"])[0].encode("utf-8")
        if "replybytes" in query:
            reply = b"x" * int(query["replybytes"][0])
        self.send_response(status)
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)


def main():
    folder = tempfile.mkdtemp(prefix="vellumark-peer-")
    write_descriptions(folder)
    os.chdir(folder)
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
