#include "frame/platform/files.h"

#include <cstring>

#include "frame/platform/archive_error.h"

size_t CMemFile::Read(void* buffer, size_t n) {
    size_t take = n < Remaining() ? n : static_cast<size_t>(Remaining());
    if (take) std::memcpy(buffer, m_bytes.data() + m_position, take);
    m_position += take;
    return take;
}

void CMemFile::Write(const void* data, size_t n) {
    if (m_position + n > m_bytes.size()) m_bytes.resize(m_position + n);
    if (n) std::memcpy(m_bytes.data() + m_position, data, n);
    m_position += n;
}

CFile::CFile(const std::string& path, Mode mode) : m_path(path) {
    m_file = std::fopen(path.c_str(), mode == modeRead ? "rb" : "wb");
    if (!m_file) throw CArchiveException(CArchiveException::fileError, "cannot open " + path);
    if (mode == modeRead) {
        std::fseek(m_file, 0, SEEK_END);
        long size = std::ftell(m_file);
        std::fseek(m_file, 0, SEEK_SET);
        m_size = size > 0 ? static_cast<uint64_t>(size) : 0;
    }
}

CFile::~CFile() {
    if (m_file) std::fclose(m_file);
}

size_t CFile::Read(void* buffer, size_t n) {
    if (!m_file) throw CArchiveException(CArchiveException::fileError, "closed file " + m_path);
    size_t got = std::fread(buffer, 1, n, m_file);
    m_position += got;
    return got;
}

void CFile::Write(const void* data, size_t n) {
    if (!m_file) throw CArchiveException(CArchiveException::fileError, "closed file " + m_path);
    if (std::fwrite(data, 1, n, m_file) != n)
        throw CArchiveException(CArchiveException::fileError, "cannot write " + m_path);
    m_position += n;
    if (m_position > m_size) m_size = m_position;
}

uint64_t CFile::Remaining() const { return m_size - m_position; }

void CFile::Close() {
    if (!m_file) return;
    int flushed = std::fflush(m_file);
    int closed = std::fclose(m_file);
    m_file = nullptr;
    if (flushed != 0 || closed != 0)
        throw CArchiveException(CArchiveException::fileError, "cannot write " + m_path);
}
