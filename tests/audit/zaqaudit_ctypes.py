#!/usr/bin/env python3
"""libZaqAudit.so through ctypes, as a scripting caller loads it.

Usage: zaqaudit_ctypes.py <libZaqAudit.so> <fixture folder of zaq_make_audit_fixtures>
"""
import ctypes
import os
import struct
import sys

library_path, folder = sys.argv[1], sys.argv[2]
os.environ.update({
    "ZAQ_INSTALL_DIR": os.path.join(folder, "install"),
    "ZAQ_REGISTRY_FILE": os.path.join(folder, "registry.conf"),
    "XDG_CONFIG_HOME": os.path.join(folder, "xdg", "config"),
    "XDG_DATA_HOME": os.path.join(folder, "xdg", "data"),
})
for name in ("ZAQ_WORK_DIR", "ZAQ_CONFIG_DIR"):
    os.environ.pop(name, None)


class Variant(ctypes.Structure):
    # The 8-byte union as one integer: ctypes does not return unions by value correctly.
    _fields_ = [("vt", ctypes.c_uint16), ("wReserved1", ctypes.c_uint16), ("wReserved2", ctypes.c_uint16),
                ("wReserved3", ctypes.c_uint16), ("value", ctypes.c_uint64)]

    def number(self):
        return struct.unpack("<d", struct.pack("<Q", self.value))[0]


VT_EMPTY, VT_R8, VT_BSTR = 0, 5, 8

audit = ctypes.CDLL(library_path)
audit.GetCellDataMatrix.restype = Variant
audit.GetCellDataMatrix.argtypes = [ctypes.c_int, ctypes.c_int]
audit.GetPageLabelString.restype = ctypes.c_void_p
audit.ZaqSysFreeString.argtypes = [ctypes.c_void_p]
audit.ZaqVariantClear.argtypes = [ctypes.POINTER(Variant)]


def bstr_text(pointer):
    length = ctypes.c_uint32.from_address(pointer - 4).value
    return ctypes.string_at(pointer, length).decode("utf-16-le")


def data(name):
    return ctypes.c_int.in_dll(audit, name).value


assert ctypes.sizeof(Variant) == 16
assert [audit.GetListSum(kind) for kind in (0, 1, 2)] == [19, 11, 8]
buffer = ctypes.create_string_buffer(b" " * 64, 64)
assert audit.GetName(2, 0, buffer, 64) == 18
assert buffer.raw[:19] == "事业单位资产负债表 ".encode("gbk")

assert audit.GetCellDataMatrix(1, 1).vt == VT_EMPTY
assert audit.OpenRep8File(os.path.join(folder, "reports", "three.rep").encode()) == 1
assert (data("Pages"), data("Rows"), data("Cols")) == (3, 12, 6) == (audit.GetPages(), audit.GetRows(), audit.GetCols())
audit.SetCurPage(2)
number = audit.GetCellDataMatrix(2, 2)
assert number.vt == VT_R8 and number.number() == 2469.0
text = audit.GetCellDataMatrix(2, 3)
assert text.vt == VT_BSTR and bstr_text(text.value) == "合计"
audit.ZaqVariantClear(ctypes.byref(text))
assert text.vt == VT_EMPTY
audit.CloseFile()
assert (data("Pages"), data("Rows"), data("Cols")) == (1, 50, 7)

label = audit.GetPageLabelString(12)
assert bstr_text(label) == "12"
audit.ZaqSysFreeString(label)

list_name = "企业资产负债表".encode("gbk")
assert audit.SetPathName(list_name, os.path.join(folder, "reports", "one.rep").encode()) == 1
message = ctypes.create_string_buffer(256)
assert audit.Export(b"2024-01-01", b"2024-12-31", list_name, message, 256) == 1
with open(os.path.join(folder, "import", "Q_ZCFZB.TXT"), "rb") as exported:
    content = exported.read()
assert content[:2] == b"\xff\xfe" and "\t1234.50\r\n" in content[2:].decode("utf-16-le")
print("libZaqAudit through ctypes: all checks passed")
