/*
 * Carries the tags of a conversion's source over to the output file, under the keys the output's
 * format uses. Both handlers' maps lead from a generic name to a format's own key, so each source
 * key is traced back to its generic name and from there to the output's key. Values gather in the
 * output handler, and one save at the end writes them.
 */
#include "Conversion/ConvertOperation.h"

#include "Engine/VLMAudioFile.h"
#include "Engine/VLMAudioFileMgr.h"
#include "Shared/TQLog.h"

void ConvertOperation::handleMetadataSave()
{
    const QString outPath = strOutFilePath();
    const std::shared_ptr<VLMAudioFile> output =
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(outPath, false);
    if (!output) {
        TQLog("save metadate for file (%s) failed!", qUtf8Printable(outPath));
        return;
    }
    output->setStatus(1);
    if (output->eumFileType() == VLMFileTypeNoTag) {
        TQLog("CAN'T WRITE ID3 FOR FILE TYPE %d", output->eumFileType());
        return;
    }

    const std::shared_ptr<VLMAudioFile> source = m_musicToConvert ? m_musicToConvert->metHandler : nullptr;
    if (source) {
        const QMap<QString, QString> sourceMap = source->dicMap();
        const QMap<QString, QString> outputMap = output->dicMap();
        const QMap<QString, QVariant> sourceTags = source->dicReadInfo();
        for (auto tag = sourceTags.cbegin(); tag != sourceTags.cend(); ++tag) {
            QString generic;
            for (auto name = sourceMap.cbegin(); name != sourceMap.cend(); ++name) {
                if (name.value() == tag.key())
                    generic = name.key(); // the last one when several names share the key
            }
            if (generic.isEmpty())
                continue;
            // value() gives an empty string for a generic name the output's map lacks, so a tag
            // without a counterpart is left out.
            const QString target = outputMap.value(generic);
            if (!target.isEmpty() && tag.value().isValid())
                output->setReadInfoValue(target, tag.value());
        }
    }
    output->saveNew(outPath);
}
