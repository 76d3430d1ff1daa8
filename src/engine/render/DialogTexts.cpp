/*
 * Holds the wording of the viewer's dialogs in eight languages as compile-time constants, and
 * picks one set by Windows locale identifier. A small table maps identifiers to seven of the sets,
 * and a locale that matches none of them gets English. The strings are plain text, so whoever puts
 * them into markup has to escape them, as the credits do.
 */
#include "engine/render/DialogTexts.h"

#include <utility>

namespace orvelline::engine {
namespace {

// The low ten bits of a locale identifier are its language, and the bits above them tell the
// region. Canadian French, 0x0C0C, masks to 0x0C, the same as 0x040C for France.
constexpr LCID kPrimaryLanguageMask = 0x3FF;

// The texts are matched to their members by position alone, here and in each set below. A new text
// must go to the same place in all eight: one left out moves the later texts of its group up by
// one, which the compiler need not notice. This set is not in the table of languages, as it is the
// fallback.
constexpr DialogTexts kEnglish = {
    {u"Database logon", u"This report needs a logon for its data.", u"Server", u"Database", u"Subreport", u"User name",
     u"Password", u"Log on"},
    {u"Report parameters", u"Give a value for each parameter.", u"From", u"To", u"included", u"No value", u"Yes", u"No",
     u"Add", u"Remove", u"Show report"},
    {u"File format", u"Report file", u"data only", u"Pages", u"All", u"Export",
     u"The report is saved as a PDF file. Open the file to print it.", u"Create PDF"},
    {u"Report viewers for the web", u"Back to the report"},
    u"Views",
};

// Serves every German locale, such as 0x0407 for Germany and 0x0807 for Switzerland.
constexpr DialogTexts kGerman = {
    {u"Datenbankanmeldung", u"Für die Daten dieses Berichts ist eine Anmeldung nötig.", u"Server", u"Datenbank",
     u"Unterbericht", u"Benutzername", u"Kennwort", u"Anmelden"},
    {u"Berichtsparameter", u"Geben Sie für jeden Parameter einen Wert an.", u"Von", u"Bis", u"einschließlich",
     u"Kein Wert", u"Ja", u"Nein", u"Hinzufügen", u"Entfernen", u"Bericht anzeigen"},
    {u"Dateiformat", u"Berichtsdatei", u"nur Daten", u"Seiten", u"Alle", u"Exportieren",
     u"Der Bericht wird als PDF-Datei gespeichert. Öffnen Sie die Datei, um sie zu drucken.", u"PDF erstellen"},
    {u"Berichtsanzeige für das Web", u"Zurück zum Bericht"},
    u"Ansichten",
};

// Serves every Spanish locale, so the wording has to suit Spain, 0x0C0A, as well as Mexico,
// 0x080A.
constexpr DialogTexts kSpanish = {
    {u"Conexión a la base de datos", u"Debe iniciar sesión para ver los datos de este informe.", u"Servidor",
     u"Base de datos", u"Subinforme", u"Nombre de usuario", u"Contraseña", u"Iniciar sesión"},
    {u"Parámetros del informe", u"Indique un valor para cada parámetro.", u"Desde", u"Hasta", u"incluido", u"Sin valor",
     u"Sí", u"No", u"Agregar", u"Quitar", u"Mostrar informe"},
    {u"Formato de archivo", u"Archivo de informe", u"solo datos", u"Páginas", u"Todas", u"Exportar",
     u"El informe se guarda como archivo PDF. Abra el archivo para imprimirlo.", u"Crear PDF"},
    {u"Visores de informes para la web", u"Volver al informe"},
    u"Vistas",
};

constexpr DialogTexts kFrench = {
    {u"Connexion à la base de données", u"Les données de ce rapport exigent une connexion.", u"Serveur",
     u"Base de données", u"Sous-rapport", u"Nom d’utilisateur", u"Mot de passe", u"Se connecter"},
    {u"Paramètres du rapport", u"Indiquez une valeur pour chaque paramètre.", u"De", u"À", u"inclus", u"Aucune valeur",
     u"Oui", u"Non", u"Ajouter", u"Supprimer", u"Afficher le rapport"},
    {u"Format de fichier", u"Fichier de rapport", u"données seules", u"Pages", u"Toutes", u"Exporter",
     u"Le rapport est enregistré au format PDF. Ouvrez le fichier pour l’imprimer.", u"Créer le PDF"},
    {u"Visionneuses de rapports pour le Web", u"Retour au rapport"},
    u"Vues",
};

constexpr DialogTexts kItalian = {
    {u"Accesso al database", u"Per i dati di questo report è necessario l’accesso.", u"Server", u"Database",
     u"Sottoreport", u"Nome utente", u"Password", u"Accedi"},
    {u"Parametri del report", u"Indicare un valore per ogni parametro.", u"Da", u"A", u"incluso", u"Nessun valore",
     u"Sì", u"No", u"Aggiungi", u"Rimuovi", u"Mostra report"},
    {u"Formato del file", u"File di report", u"solo dati", u"Pagine", u"Tutte", u"Esporta",
     u"Il report viene salvato come file PDF. Aprire il file per stamparlo.", u"Crea PDF"},
    {u"Visualizzatori di report per il Web", u"Torna al report"},
    u"Viste",
};

constexpr DialogTexts kJapanese = {
    {u"データベースへのログオン", u"このレポートのデータにはログオンが必要です。", u"サーバー", u"データベース",
     u"サブレポート", u"ユーザー名", u"パスワード", u"ログオン"},
    {u"レポートのパラメータ", u"各パラメータの値を指定してください。", u"開始", u"終了", u"含む", u"値なし", u"はい",
     u"いいえ", u"追加", u"削除", u"レポートを表示"},
    {u"ファイル形式", u"レポートファイル", u"データのみ", u"ページ", u"すべて", u"エクスポート",
     u"レポートは PDF ファイルとして保存されます。ファイルを開いて印刷してください。", u"PDF を作成"},
    {u"Web 用レポートビューア", u"レポートに戻る"},
    u"ビュー",
};

// Chosen only for the full identifier 0x0412; the bare language 0x12 gets English.
constexpr DialogTexts kKorean = {
    {u"데이터베이스 로그온", u"이 보고서의 데이터를 보려면 로그온해야 합니다.", u"서버", u"데이터베이스",
     u"하위 보고서", u"사용자 이름", u"암호", u"로그온"},
    {u"보고서 매개 변수", u"각 매개 변수의 값을 입력하십시오.", u"시작", u"끝", u"포함", u"값 없음", u"예", u"아니요",
     u"추가", u"제거", u"보고서 표시"},
    {u"파일 형식", u"보고서 파일", u"데이터만", u"페이지", u"모두", u"내보내기",
     u"보고서가 PDF 파일로 저장됩니다. 파일을 열어 인쇄하십시오.", u"PDF 만들기"},
    {u"웹용 보고서 뷰어", u"보고서로 돌아가기"},
    u"보기",
};

// These are simplified characters, so the set is tied to 0x0804, mainland China. Taiwan, 0x0404,
// gets English.
constexpr DialogTexts kChinese = {
    {u"数据库登录", u"需要登录才能查看此报表的数据。", u"服务器", u"数据库", u"子报表", u"用户名", u"密码", u"登录"},
    {u"报表参数", u"请为每个参数指定一个值。", u"从", u"到", u"包含", u"无值", u"是", u"否", u"添加", u"删除",
     u"显示报表"},
    {u"文件格式", u"报表文件", u"仅数据", u"页码", u"全部", u"导出", u"报表将保存为 PDF 文件。请打开该文件进行打印。",
     u"创建 PDF"},
    {u"Web 报表查看器", u"返回报表"},
    u"视图",
};

// An entry below 0x400 stands for a language in all its regions, a larger one for a single locale.
// No locale matches two entries now, so their order is free, but a general entry 0x04 for Chinese
// would have to follow 0x0804, because the first match wins.
constexpr std::pair<LCID, const DialogTexts*> kLanguages[] = {
    {0x07, &kGerman},   {0x0A, &kSpanish},  {0x0C, &kFrench},    {0x10, &kItalian},
    {0x11, &kJapanese}, {0x0412, &kKorean}, {0x0804, &kChinese},
};

}  // namespace

// The reference is to a constant that lasts as long as the program, so a caller may keep it.
const DialogTexts& DialogTexts::For(LCID locale) {
    for (const auto& [language, texts] : kLanguages) {
        // The first test finds full identifiers, the second bare languages. For 0x0C07, Austria,
        // the first fails, and the second compares 0x07 and finds German. A masked value never
        // exceeds 0x3FF, so it cannot match 0x0412 or 0x0804 by accident.
        if (language == locale || language == (locale & kPrimaryLanguageMask)) return *texts;
    }
    return kEnglish;
}

}  // namespace orvelline::engine
