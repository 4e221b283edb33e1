#pragma once
// Downloads over HTTPS with libcurl: the server's certificate and host name are checked against
// the system's trusted authorities, redirects may lead only to HTTPS, and no proxy is used. Plain
// HTTP is accepted only for a loopback address (a server on this machine, as the tests run).

#include <cstdint>
#include <functional>
#include <string>

// True for an https:// URL, and for an http:// URL whose host is a loopback address.
bool IsUrlPermitida(const std::string& pURL);

// Downloads pURL into a new file pArquivo (mode pModo; written beside it first and renamed into
// place when complete, so a failed download leaves no file). The data arrives in blocks of 1024
// bytes: pACadaBloco runs after each block is written, once more for the last, shorter block,
// and once for the final read that finds no more data. More than pLimiteBytes bytes, a refused
// URL, an error answer or a broken transfer give false with the reason in pErro.
bool BaixarUrl(const std::string& pURL, const std::string& pArquivo, int pModo, std::int64_t pLimiteBytes,
               const std::function<void()>& pACadaBloco, std::string* pErro = nullptr);

// The SHA-256 of a file in lower-case hexadecimal; empty when it cannot be read.
std::string Sha256Arquivo(const std::string& pArquivo);
