"""Writes a firmware package (.kfpkg) to the AI vision module over its serial port.

The studio's flashing dialog calls kFlash_process(port, baudrate, board, package)
through its embedded interpreter; success is returning, failure is raising.

A package is a ZIP archive whose "flash-list.json" reads
    {"version": "1.0.0", "kind": "K210_FACE",
     "files": [{"address": 0, "bin": "firmware.bin"}, ...]}
and every file it lists is written to the module's flash at its address.

Each file goes to the module as one header packet, data packets of at most
4096 bytes and an end packet. A packet is
    b"KF", type (1), sequence (2), length (2), payload, CRC-32 (4)
with numbers little-endian and the CRC-32 taken over type to payload. Types:
1 header (payload: kind and board, 16 bytes each, NUL-padded ASCII, then address,
image length and image CRC-32, 4 bytes each; sequence 0), 2 data (sequence 1, 2, ...),
3 end (empty; the sequence after the last data packet). The module answers every
packet with
    b"kf", type (1), sequence (2), status (1), CRC-32 (4)
echoing type and sequence; status 0 is done, 1 asks for the packet again (it
arrived damaged), 2 is a packet out of order, 3 an image whose length or CRC-32
does not match its header, 4 a header the module refuses. The module stores an
image only when its end packet checks out.
"""

import json
import os
import select
import stat
import struct
import termios
import time
import zipfile
import zlib

from kflashprogress import KFlashProgress

CHUNK = 4096
FIELD = 16
REPLY_TIMEOUT = 1.5
ATTEMPTS = 3
# While a reply is awaited the studio's window gets a turn this often: progress
# reports are where the dialog lets its events through.
KEEP_ALIVE = 0.1

HEADER, DATA, END = 1, 2, 3
STATUS_OK, STATUS_RESEND = 0, 1
STATUS_TEXT = {2: "a packet out of order", 3: "an image that does not match its header",
               4: "the package (refused by the module)"}
REPLY_SIZE = 10


class FlashError(Exception):
    pass


class WrongPackage(FlashError):
    pass


class PortLost(FlashError):
    pass


class ModuleSilent(FlashError):
    pass


def _ascii_field(text, what):
    try:
        raw = text.encode("ascii")
    except UnicodeEncodeError:
        raise WrongPackage("%s %r is not ASCII" % (what, text))
    if not raw or len(raw) > FIELD or not text.isprintable():
        raise WrongPackage("%s %r does not fit the header" % (what, text))
    return raw.ljust(FIELD, b"\0")


def read_package(path):
    """The images of a package as (address, bytes) and its kind; raises WrongPackage."""
    try:
        with zipfile.ZipFile(path) as archive:
            try:
                listing = json.loads(archive.read("flash-list.json").decode("utf-8"))
            except KeyError:
                raise WrongPackage("no flash-list.json in the package")
            if not isinstance(listing, dict):
                raise WrongPackage("flash-list.json is not an object")
            kind = listing.get("kind")
            files = listing.get("files")
            if not isinstance(kind, str):
                raise WrongPackage("the package names no firmware kind")
            if not isinstance(files, list) or not files:
                raise WrongPackage("the package lists no files")
            images = []
            for entry in files:
                if not isinstance(entry, dict):
                    raise WrongPackage("a file entry is not an object")
                address, name = entry.get("address"), entry.get("bin")
                if isinstance(address, bool) or not isinstance(address, int) or not 0 <= address <= 0xFFFFFFFF:
                    raise WrongPackage("file %r has no valid address" % (name,))
                if not isinstance(name, str):
                    raise WrongPackage("a file entry names no file")
                try:
                    data = archive.read(name)
                except KeyError:
                    raise WrongPackage("%r is listed but not in the package" % name)
                if not data or len(data) > 0xFFFFFFFF:
                    raise WrongPackage("%r is empty or too large" % name)
                images.append((address, data))
            return kind, images
    except (zipfile.BadZipFile, zlib.error, EOFError, UnicodeDecodeError, ValueError) as error:
        raise WrongPackage("damaged package: %s" % error)
    except OSError as error:
        raise WrongPackage("cannot read the package: %s" % error)


class Port:
    """The module's serial port: a terminal device opened raw at the given rate."""

    def __init__(self, path, baudrate):
        try:
            self.fd = os.open(path, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
        except OSError as error:
            raise PortLost("cannot open %s: %s" % (path, error.strerror))
        try:
            # Checked on the open handle, so a path swapped after the studio's check
            # still never reaches anything but a terminal.
            if not stat.S_ISCHR(os.fstat(self.fd).st_mode) or not os.isatty(self.fd):
                raise PortLost("%s is not a serial port" % path)
            self._configure(baudrate)
        except BaseException:
            os.close(self.fd)
            raise
        self.pending = b""

    def _configure(self, baudrate):
        speed = getattr(termios, "B%d" % baudrate, None)
        if speed is None:
            raise FlashError("unsupported baud rate %d" % baudrate)
        try:
            attrs = termios.tcgetattr(self.fd)
            attrs[0] = 0                                             # iflag: no translation
            attrs[1] = 0                                             # oflag
            attrs[2] = termios.CS8 | termios.CREAD | termios.CLOCAL  # cflag: 8N1
            attrs[3] = 0                                             # lflag: no echo, no signals
            attrs[4] = attrs[5] = speed
            attrs[6][termios.VMIN] = 0
            attrs[6][termios.VTIME] = 0
            termios.tcsetattr(self.fd, termios.TCSANOW, attrs)
            termios.tcflush(self.fd, termios.TCIOFLUSH)
        except termios.error as error:
            raise PortLost("cannot set up the port: %s" % (error.args[-1],))

    def close(self):
        os.close(self.fd)

    def write(self, data):
        deadline = time.monotonic() + REPLY_TIMEOUT
        while data:
            try:
                written = os.write(self.fd, data)
                data = data[written:]
            except BlockingIOError:
                if time.monotonic() > deadline:
                    raise ModuleSilent("the vision module takes no data")
                select.select([], [self.fd], [], KEEP_ALIVE)
            except OSError as error:
                raise PortLost("the serial port is gone: %s" % error.strerror)

    def read_some(self, timeout):
        """Bytes that arrived within timeout seconds (maybe none); raises PortLost."""
        try:
            readable, _, _ = select.select([self.fd], [], [], timeout)
            if not readable:
                return b""
            data = os.read(self.fd, 4096)
        except BlockingIOError:
            return b""
        except OSError as error:
            raise PortLost("the serial port is gone: %s" % error.strerror)
        if not data:
            raise PortLost("the serial port is gone")
        return data


def packet(kind, seq, payload):
    body = struct.pack("<BHH", kind, seq, len(payload)) + payload
    return b"KF" + body + struct.pack("<I", zlib.crc32(body))


def take_reply(buffer):
    """The first well-formed reply in buffer as (type, seq, status) and the rest."""
    while True:
        start = buffer.find(b"kf")
        if start < 0:
            return None, buffer[-1:] if buffer.endswith(b"k") else b""
        buffer = buffer[start:]
        if len(buffer) < REPLY_SIZE:
            return None, buffer
        body, (crc,) = buffer[2:6], struct.unpack("<I", buffer[6:REPLY_SIZE])
        if zlib.crc32(body) == crc:
            kind, seq, status = struct.unpack("<BHB", body)
            return (kind, seq, status), buffer[REPLY_SIZE:]
        buffer = buffer[1:]


class Flasher:
    def __init__(self, port, total):
        self.port = port
        self.total = total
        self.done = 0

    def report(self):
        KFlashProgress.callback("kfpkg", self.done, self.total, "")

    def exchange(self, kind, seq, payload):
        """Sends one packet until the module takes it; raises on refusal or silence."""
        frame = packet(kind, seq, payload)
        status = None
        for _ in range(ATTEMPTS):
            self.port.write(frame)
            status = self.await_reply(kind, seq)
            if status == STATUS_OK:
                return
            if status is None or status == STATUS_RESEND:
                continue
            raise FlashError("the vision module refused %s" % STATUS_TEXT.get(status, "status %d" % status))
        if status == STATUS_RESEND:
            raise FlashError("packets keep reaching the vision module damaged")
        raise ModuleSilent("the vision module does not answer")

    def await_reply(self, kind, seq):
        deadline = time.monotonic() + REPLY_TIMEOUT
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            self.port.pending += self.port.read_some(min(left, KEEP_ALIVE))
            while True:
                reply, self.port.pending = take_reply(self.port.pending)
                if reply is None:
                    break
                # Replies to earlier attempts of another packet are stale.
                if reply[0] == kind and reply[1] == seq:
                    return reply[2]
            self.report()

    def flash(self, kind, board, address, data):
        header = (_ascii_field(kind, "kind") + _ascii_field(board, "board")
                  + struct.pack("<III", address, len(data), zlib.crc32(data)))
        self.exchange(HEADER, 0, header)
        seq = 0
        for offset in range(0, len(data), CHUNK):
            seq += 1
            chunk = data[offset:offset + CHUNK]
            self.exchange(DATA, seq & 0xFFFF, chunk)
            self.done += len(chunk)
            self.report()
        self.exchange(END, (seq + 1) & 0xFFFF, b"")


def kFlash_process(port, baudrate, board, package):
    kind, images = read_package(package)
    _ascii_field(kind, "kind")
    _ascii_field(board, "board")
    link = Port(port, baudrate)
    try:
        flasher = Flasher(link, sum(len(data) for _, data in images))
        flasher.report()
        for address, data in images:
            flasher.flash(kind, board, address, data)
    finally:
        link.close()
