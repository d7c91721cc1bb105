#!/usr/bin/env bash
# Makes the picture fixtures once, with ImageMagick and Ghostscript; the results are committed.
# Every raster picture is 300 x 200 pixels: white, a black rectangle at columns 40..139 and rows
# 30..89, a 50 % grey block at columns 200..259 and rows 120..169, a near-white (#FEFEFE) block at
# columns 160..189 and rows 30..59 and a red one at columns 160..189 and rows 120..169. The documents draw a black
# rectangle at known places in physical units (see each one below).
set -euo pipefail
cd "$(dirname "$0")"
draw=(-size 300x200 xc:white -fill black -draw "rectangle 40,30 139,89"
      -fill "gray(50%)" -draw "rectangle 200,120 259,169"
      -fill "#FEFEFE" -draw "rectangle 160,30 189,59" -fill red -draw "rectangle 160,120 189,169")

# PNG at 600 dpi (pHYs 23622 per metre), 24-bit colour.
convert "${draw[@]}" -units PixelsPerInch -density 600 -define png:color-type=2 png24:rgb600.png
# The same picture as a BMP, for the rule of 100 % (4 bits a pixel; ImageMagick's run-length
# BMP writer and its dithering change a few pixels).
convert rgb600.png -units PixelsPerInch -density 600 +dither -type Palette bmp3:rgb600.bmp
# 16-bit grey PNG without pHYs.
convert "${draw[@]}" -colorspace Gray -define png:bit-depth=16 -define png:color-type=0 \
    -define png:exclude-chunk=pHYs,date,time,tEXt,zTXt -strip png:grey16.png
# 1-bit TIFF, CCITT Group 4, 1200 dpi.
convert "${draw[@]}" -threshold 50% -monochrome -compress Group4 -units PixelsPerInch \
    -density 1200 g4-1200.tif
# Grey JPEG with a JFIF density of 300 dpi.
convert "${draw[@]}" -colorspace Gray -units PixelsPerInch -density 300 -quality 95 grey300.jpg

# Two pages of 2 x 1.5 inches. Page 1: a black rectangle 1 x 0.5 inches whose top left corner
# lies 0.5 inches from the left and 0.25 inches from the top; page 2: 0.5 x 0.5 inches at
# 1 inch from the left and 0.5 inches from the top.
cat > two.ps <<'PS'
%!PS
<< /PageSize [144 108] >> setpagedevice
0 setgray 36 54 72 36 rectfill showpage
0 setgray 72 36 36 36 rectfill showpage
PS
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile=two.pdf two.ps
# The same first page, encrypted with a password.
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOwnerPassword=owner -sUserPassword=user \
    -dEncryptionR=3 -dKeyLength=128 -sOutputFile=locked.pdf two.ps
rm two.ps

# SVG of 40 x 20 mm whose black square of 10 mm starts 5 mm from the left and from the top.
cat > square-mm.svg <<'SVG'
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="40mm" height="20mm" viewBox="0 0 40 20">
  <rect x="0" y="0" width="40" height="20" fill="white"/>
  <rect x="5" y="5" width="10" height="10" fill="black"/>
</svg>
SVG
