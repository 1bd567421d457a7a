#!/usr/bin/env python3
"""Reads a mailto: URL on stdin and prints {"to", "subject", "body"} as JSON, decoded by urllib.parse."""
import json
import sys
from urllib.parse import parse_qs, unquote, urlsplit

url = sys.stdin.read()
parts = urlsplit(url)
if parts.scheme != "mailto":
    sys.exit("not a mailto URL")
query = parse_qs(parts.query, keep_blank_values=True, strict_parsing=True, encoding="utf-8", errors="strict")
print(json.dumps({
    "to": unquote(parts.path, encoding="utf-8", errors="strict"),
    "subject": query.get("subject", [None])[0],
    "body": query.get("body", [None])[0],
}))
