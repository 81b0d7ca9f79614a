#!/usr/bin/python3
"""A small FTP server on 127.0.0.1 for the update client's tests.

Serves --root to one account (--user/--password) on a free port and prints
"PORT n" once it listens. --cut NAME:BYTES makes every download of NAME stop
after BYTES bytes while the server still reports the transfer complete, as a
server whose data connection closes midway; --stall NAME:BYTES makes it send
BYTES bytes of NAME and then nothing more. --tls CERT serves explicit TLS
(AUTH TLS) with that certificate and key file.
"""
import argparse
import logging
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class CutFile:
    def __init__(self, f, limit, stall):
        self._f = f
        self._left = limit
        self._stall = stall
        self.name = f.name

    def read(self, n=-1):
        if self._left <= 0:
            if self._stall:
                time.sleep(3600)
            return b""
        if n is None or n < 0 or n > self._left:
            n = self._left
        data = self._f.read(n)
        self._left -= len(data)
        return data

    def seek(self, *args):
        return self._f.seek(*args)

    def close(self):
        self._f.close()

    @property
    def closed(self):
        return self._f.closed


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--cut", default="")
    p.add_argument("--stall", default="")
    p.add_argument("--tls", default="")
    a = p.parse_args()
    cut_name, _, cut_bytes = (a.cut or a.stall).partition(":")

    class CuttingFS(AbstractedFS):
        def open(self, filename, mode):
            f = super().open(filename, mode)
            if cut_name and filename.endswith("/" + cut_name) and "r" in mode:
                return CutFile(f, int(cut_bytes), bool(a.stall))
            return f

    authorizer = DummyAuthorizer()
    authorizer.add_user(a.user, a.password, a.root, perm="elr")
    if a.tls:
        from pyftpdlib.handlers import TLS_FTPHandler
        handler = TLS_FTPHandler
        handler.certfile = a.tls
        handler.tls_control_required = True
        handler.tls_data_required = True
    else:
        handler = FTPHandler
    handler.authorizer = authorizer
    handler.abstracted_fs = CuttingFS
    handler.permit_foreign_addresses = False
    handler.auth_failed_timeout = 0
    logging.basicConfig(level=logging.WARNING)
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT", server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
