#!/usr/bin/env python3
"""Reads a CSV file strictly and prints its rows as JSON, for the table export test."""
import csv
import json
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f, delimiter=sys.argv[2], strict=True))
json.dump(rows, sys.stdout, ensure_ascii=False)
