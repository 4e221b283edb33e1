#!/usr/bin/env python3
"""Writes modelo.ods, the workbook model of the workbook solver's tests.

Sheet "Entradas": B1 and B3 are inputs, B2 = B1*10 lies between them (a block write must keep it).
Sheet "Calculo": C1 is an input, C2 = Entradas.B1 * Entradas.B3 + C1 + Entradas.B2, and the Basic
macro "Dobrar" writes 2 * C2 into C3 ("DobrarPositivo" too, but stops on a division by
zero when Entradas.B1 is negative); A1 holds the text "abc" and A2 the text "12", A3 is empty.
"""
import zipfile

NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
      'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
      'xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.2"')


def number(v):
    return f'<table:table-cell office:value-type="float" office:value="{v}"><text:p>{v}</text:p></table:table-cell>'


def text(t):
    return f'<table:table-cell office:value-type="string"><text:p>{t}</text:p></table:table-cell>'


def formula(f):
    return f'<table:table-cell table:formula="of:{f}" office:value-type="float" office:value="0"/>'


def row(*cells):
    return '<table:table-row>' + ''.join(cells) + '</table:table-row>'


EMPTY = '<table:table-cell/>'
entradas = row(EMPTY, number(0)) + row(EMPTY, formula('=[.B1]*10')) + row(EMPTY, number(0))
calculo = (row(text('abc'), EMPTY, number(0))
           + row(text('12'), EMPTY, formula('=[Entradas.B1]*[Entradas.B3]+[.C1]+[Entradas.B2]'))
           + row(EMPTY, EMPTY, number(0)))
content = (f'<?xml version="1.0" encoding="UTF-8"?><office:document-content {NS}><office:body><office:spreadsheet>'
           f'<table:table table:name="Entradas">{entradas}</table:table>'
           f'<table:table table:name="Calculo">{calculo}</table:table>'
           '</office:spreadsheet></office:body></office:document-content>')
macro = '''Sub Dobrar
  Dim folha As Object
  folha = ThisComponent.Sheets.getByName(&quot;Calculo&quot;)
  folha.getCellRangeByName(&quot;C3&quot;).setValue(folha.getCellRangeByName(&quot;C2&quot;).getValue() * 2)
End Sub
Sub DobrarPositivo
  Dim folha As Object
  Dim zero As Integer
  folha = ThisComponent.Sheets.getByName(&quot;Calculo&quot;)
  If ThisComponent.Sheets.getByName(&quot;Entradas&quot;).getCellRangeByName(&quot;B1&quot;).getValue() &lt; 0 Then
    folha.getCellRangeByName(&quot;C3&quot;).setValue(1 / zero)
  End If
  Dobrar
End Sub
'''
module = ('<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "module.dtd">'
          '<script:module xmlns:script="http://openoffice.org/2000/script" script:name="Module1" script:language="StarBasic">'
          + macro + '</script:module>')
library = ('<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE library:library PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "library.dtd">'
           '<library:library xmlns:library="http://openoffice.org/2000/library" library:name="Standard" '
           'library:readonly="false" library:passwordprotected="false"><library:element library:name="Module1"/></library:library>')
libraries = ('<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE library:libraries PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "libraries.dtd">'
             '<library:libraries xmlns:library="http://openoffice.org/2000/library" xmlns:xlink="http://www.w3.org/1999/xlink">'
             '<library:library library:name="Standard" library:link="false"/></library:libraries>')
manifest = ('<?xml version="1.0" encoding="UTF-8"?><manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
            '<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
            '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
            '<manifest:file-entry manifest:full-path="Basic/script-lc.xml" manifest:media-type="text/xml"/>'
            '<manifest:file-entry manifest:full-path="Basic/Standard/script-lb.xml" manifest:media-type="text/xml"/>'
            '<manifest:file-entry manifest:full-path="Basic/Standard/Module1.xml" manifest:media-type="text/xml"/>'
            '</manifest:manifest>')

with zipfile.ZipFile('modelo.ods', 'w') as z:
    z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.spreadsheet', zipfile.ZIP_STORED)
    for name, text in [('content.xml', content), ('META-INF/manifest.xml', manifest), ('Basic/script-lc.xml', libraries),
                       ('Basic/Standard/script-lb.xml', library), ('Basic/Standard/Module1.xml', module)]:
        z.writestr(name, text, zipfile.ZIP_DEFLATED)
