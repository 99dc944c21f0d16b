<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ContrastTable</name>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>APCA Lc</source>
        <translation>APCA Lc</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Contrast results</source>
        <translation>Résultats du contraste</translation>
    </message>
    <message>
        <source>%1, light scheme</source>
        <translation>%1, thème clair</translation>
    </message>
    <message>
        <source>%1, dark scheme</source>
        <translation>%1, thème sombre</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>Text Color</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text Color...</source>
        <translation>Couleur du texte...</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Link Color...</source>
        <translation>Couleur des liens...</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>Lien visité</translation>
    </message>
    <message>
        <source>Visited Link Color...</source>
        <translation>Couleur des liens visités...</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>Lien actif</translation>
    </message>
    <message>
        <source>Active Link Color...</source>
        <translation>Couleur des liens actifs...</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Arrière-plan...</translation>
    </message>
    <message>
        <source>Hover Color</source>
        <translation>Survol</translation>
    </message>
    <message>
        <source>Hover...</source>
        <translation>Survol...</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Line Through</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>Surligné</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Clignotant</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Body Tag:</source>
        <translation>Balise body&#xa0;:</translation>
    </message>
    <message>
        <source>Cascading Style Sheet:</source>
        <translation>Feuille de style (CSS)&#xa0;:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Graisse&#xa0;:</translation>
    </message>
    <message>
        <source>Decoration:</source>
        <translation>Décoration&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Aperçu...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Copy &amp;Body Tag</source>
        <translation>Copier la balise &amp;body</translation>
    </message>
    <message>
        <source>Copy &amp;CSS</source>
        <translation>Copier le &amp;CSS</translation>
    </message>
    <message>
        <source>Copy &amp;Modern CSS</source>
        <translation>Copier le CSS &amp;moderne</translation>
    </message>
    <message>
        <source>&amp;Paste Color</source>
        <translation>Co&amp;ller la couleur</translation>
    </message>
    <message>
        <source>Copy Co&amp;lor</source>
        <translation>Copier la co&amp;uleur</translation>
    </message>
    <message>
        <source>Copy Color &amp;As</source>
        <translation>Copier la couleur &amp;sous forme</translation>
    </message>
    <message>
        <source>C&amp;hoose Color...</source>
        <translation>C&amp;hoisir la couleur...</translation>
    </message>
    <message>
        <source>Pic&amp;k Color from Screen</source>
        <translation>&amp;Prélever une couleur à l’écran</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Contrast Check...</source>
        <translation>Vérifier le &amp;contraste...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>À &amp;propos de Tintory</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Export Palette...</source>
        <translation>E&amp;xporter la palette...</translation>
    </message>
    <message>
        <source>Appl&amp;y Colors to Page...</source>
        <translation>Appliquer les &amp;couleurs à la page...</translation>
    </message>
    <message>
        <source>Preview Opene&amp;d Page...</source>
        <translation>Aperçu de la page o&amp;uverte...</translation>
    </message>
    <message>
        <source>Tintory &amp;Guide</source>
        <translation>&amp;Guide de Tintory</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Light Scheme</source>
        <translation>Thème &amp;clair</translation>
    </message>
    <message>
        <source>&amp;Dark Scheme</source>
        <translation>Thème &amp;sombre</translation>
    </message>
    <message>
        <source>Derive &amp;Dark Scheme</source>
        <translation>Dériver le thème &amp;sombre</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Lien visité</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Lien actif</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>Survol</translation>
    </message>
    <message>
        <source>Text on Background</source>
        <translation>Texte sur l’arrière-plan</translation>
    </message>
    <message>
        <source>Link on Background</source>
        <translation>Lien sur l’arrière-plan</translation>
    </message>
    <message>
        <source>Visited Link on Background</source>
        <translation>Lien visité sur l’arrière-plan</translation>
    </message>
    <message>
        <source>Active Link on Background</source>
        <translation>Lien actif sur l’arrière-plan</translation>
    </message>
    <message>
        <source>Hover on Background</source>
        <translation>Survol sur l’arrière-plan</translation>
    </message>
    <message>
        <source>Link against Text</source>
        <translation>Lien face au texte</translation>
    </message>
    <message>
        <source>Visited Link against Text</source>
        <translation>Lien visité face au texte</translation>
    </message>
    <message>
        <source>✔ passes AA and AAA</source>
        <translation>✔ conforme AA et AAA</translation>
    </message>
    <message>
        <source>✔ passes AA, ✘ fails AAA</source>
        <translation>✔ conforme AA, ✘ non conforme AAA</translation>
    </message>
    <message>
        <source>✘ fails AA and AAA</source>
        <translation>✘ non conforme AA et AAA</translation>
    </message>
    <message>
        <source>✔ passes 3:1</source>
        <translation>✔ atteint 3:1</translation>
    </message>
    <message>
        <source>✘ fails 3:1</source>
        <translation>✘ n’atteint pas 3:1</translation>
    </message>
    <message>
        <source>preferred for body text</source>
        <translation>recommandé pour le texte courant</translation>
    </message>
    <message>
        <source>body text</source>
        <translation>texte courant</translation>
    </message>
    <message>
        <source>fluent text</source>
        <translation>texte de lecture</translation>
    </message>
    <message>
        <source>large text</source>
        <translation>grand texte</translation>
    </message>
    <message>
        <source>minimum for any text</source>
        <translation>minimum pour tout texte</translation>
    </message>
    <message>
        <source>non-text only</source>
        <translation>éléments non textuels seulement</translation>
    </message>
    <message>
        <source>too low for any use</source>
        <translation>trop faible pour tout usage</translation>
    </message>
    <message>
        <source>✘ A hovered link gives no visible cue: the hover rule neither underlines nor changes the weight, and the Hover color is within 3:1 of the Link color (%1).</source>
        <translation>✘ Un lien survolé ne donne aucun signal visible&#xa0;: la règle de survol ne souligne pas et ne change pas la graisse, et la couleur de survol reste à moins de 3:1 de la couleur des liens (%1).</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Vision normale</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deutéranopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>it is over 64 MiB (67,108,864 bytes)</source>
        <translation>le fichier dépasse 64&#xa0;Mio (67&#xa0;108&#xa0;864&#xa0;octets)</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>it is imported deeper than 8 sheets</source>
        <translation>la feuille est importée à plus de 8 niveaux</translation>
    </message>
    <message>
        <source>it imports itself</source>
        <translation>la feuille s’importe elle-même</translation>
    </message>
    <message>
        <source>it is over 16 MiB</source>
        <translation>la feuille dépasse 16&#xa0;Mio</translation>
    </message>
    <message>
        <source>the page&apos;s sheets are over 64 MiB together</source>
        <translation>les feuilles de la page dépassent 64&#xa0;Mio au total</translation>
    </message>
    <message>
        <source>it names no file</source>
        <translation>aucun fichier n’est indiqué</translation>
    </message>
    <message>
        <source>it is a network address, which is not fetched</source>
        <translation>c’est une adresse réseau, qui n’est pas téléchargée</translation>
    </message>
    <message>
        <source>it is not a local file</source>
        <translation>ce n’est pas un fichier local</translation>
    </message>
    <message>
        <source>it is a file on another computer, which is not fetched</source>
        <translation>c’est un fichier sur un autre ordinateur, qui n’est pas téléchargé</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>Hover decoration</source>
        <translation>Décoration au survol</translation>
    </message>
    <message>
        <source>Hover weight</source>
        <translation>Graisse au survol</translation>
    </message>
    <message>
        <source>its rule&apos;s selector list also names %1</source>
        <translation>la liste de sélecteurs de sa règle nomme aussi %1</translation>
    </message>
    <message>
        <source>the rule of %1 has the selector list %2</source>
        <translation>la règle de %1 a la liste de sélecteurs %2</translation>
    </message>
    <message>
        <source>the custom property %1 is used elsewhere too</source>
        <translation>la propriété personnalisée %1 est aussi utilisée ailleurs</translation>
    </message>
    <message>
        <source>its rule is not for the pointer over a link alone</source>
        <translation>sa règle ne vise pas seulement le pointeur au-dessus d’un lien</translation>
    </message>
    <message>
        <source>its value sets more than the decoration</source>
        <translation>sa valeur définit plus que la décoration</translation>
    </message>
    <message>
        <source>its value sets more than the weight</source>
        <translation>sa valeur définit plus que la graisse</translation>
    </message>
    <message>
        <source>its value is not the color itself</source>
        <translation>sa valeur n’est pas la couleur elle-même</translation>
    </message>
    <message>
        <source>The page sets a hover decoration, which cannot be taken out: choose &quot;none&quot; or another decoration.</source>
        <translation>La page définit une décoration au survol, qui ne peut pas être retirée&#xa0;: choisissez «&#xa0;aucune&#xa0;» ou une autre décoration.</translation>
    </message>
    <message>
        <source>The page sets a hover weight, which cannot be taken out: choose &quot;normal&quot; or another weight.</source>
        <translation>La page définit une graisse au survol, qui ne peut pas être retirée&#xa0;: choisissez «&#xa0;normal&#xa0;» ou une autre graisse.</translation>
    </message>
    <message>
        <source>the color is the browser&apos;s default</source>
        <translation>la couleur est celle du navigateur par défaut</translation>
    </message>
    <message>
        <source>the page sets none</source>
        <translation>la page n’en définit aucune</translation>
    </message>
    <message>
        <source>its value cannot be changed where it stands</source>
        <translation>sa valeur ne peut pas être modifiée là où elle se trouve</translation>
    </message>
    <message>
        <source>its value also gives %1</source>
        <translation>sa valeur donne aussi %1</translation>
    </message>
    <message>
        <source>The page&apos;s characters cannot be told apart in its bytes.</source>
        <translation>Les caractères de la page ne peuvent pas être distingués dans ses octets.</translation>
    </message>
    <message>
        <source>The rules to add cannot be written in the page&apos;s encoding.</source>
        <translation>Les règles à ajouter ne peuvent pas être écrites dans l’encodage de la page.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>through %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>a rule of its own: %1</source>
        <translation>une règle à part&#xa0;: %1</translation>
    </message>
    <message>
        <source>its value does not give this color alone</source>
        <translation>sa valeur ne donne pas cette couleur à elle seule</translation>
    </message>
    <message>
        <source>keeps it as the page had it, which another added rule would change</source>
        <translation>garde la valeur de la page, qu’une autre règle ajoutée changerait</translation>
    </message>
    <message>
        <source>No change of the page was found that gives exactly the window&apos;s colors.</source>
        <translation>Aucune modification de la page donnant exactement les couleurs de la fenêtre n’a été trouvée.</translation>
    </message>
    <message>
        <source>only a browser in the dark scheme shows it</source>
        <translation>seul un navigateur en thème sombre l’affiche</translation>
    </message>
    <message>
        <source>it replaces a see-through color with an opaque one</source>
        <translation>elle remplace une couleur transparente par une couleur opaque</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
</context>
<context>
    <name>tintory::AppTexts</name>
    <message>
        <source>Made by the %1 developers</source>
        <translation>Par l’équipe de %1</translation>
    </message>
    <message>
        <source>%1, a color tool for web authors.</source>
        <translation>%1, l’outil couleur des auteurs web.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>tintory::ColourFrame</name>
    <message>
        <source>Color Change:</source>
        <translation>Modifier la couleur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tintory::CommandLine</name>
    <message>
        <source>Pick the colors of a web page and copy the HTML for them.</source>
        <translation>Choisir les couleurs d’une page web et en copier le HTML.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>A web page or style sheet whose colors to open, as File &gt; Open does.</source>
        <translation>Une page web ou une feuille de style dont ouvrir les couleurs, comme le fait Fichier &gt; Ouvrir.</translation>
    </message>
    <message>
        <source>[page]</source>
        <translation>[page]</translation>
    </message>
    <message>
        <source>%1 needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation>%1 a besoin d’une session graphique&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>option invalide -- «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Start at the main window, without the splash screen.</source>
        <translation>Démarrer dans la fenêtre principale, sans écran d’accueil.</translation>
    </message>
    <message>
        <source>only one page can be opened at a time</source>
        <translation>une seule page peut être ouverte à la fois</translation>
    </message>
    <message>
        <source>Wayland display &apos;%1&apos;</source>
        <translation>l’affichage Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>X display &apos;%1&apos;</source>
        <translation>l’affichage X «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>an X display: DISPLAY is not set</source>
        <translation>un affichage X&#xa0;: DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>connexion impossible à %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
</context>
<context>
    <name>tintory::FileSystem</name>
    <message>
        <source>It is a folder.</source>
        <translation>C’est un dossier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>Le fichier dépasse %1&#xa0;Mio.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation>Le fichier dépasse %1&#xa0;octets.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Le dossier n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>It is not a plain folder.</source>
        <translation>Ce n’est pas un dossier ordinaire.</translation>
    </message>
    <message>
        <source>The folder belongs to another user.</source>
        <translation>Le dossier appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>Other users may write in the folder.</source>
        <translation>D’autres utilisateurs peuvent écrire dans le dossier.</translation>
    </message>
    <message>
        <source>It is a file of the running system, under %1.</source>
        <translation>C’est un fichier du système en cours d’exécution, sous %1.</translation>
    </message>
</context>
<context>
    <name>tintory::FrmAbout</name>
    <message>
        <source>About Tintory</source>
        <translation>À propos de Tintory</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation>Le navigateur web n’a pas pu être lancé sur %1.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>tintory::FrmApplyReview</name>
    <message>
        <source>Apply Colors to Page</source>
        <translation>Appliquer les couleurs à la page</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>These changes make the page show the window&apos;s colors. Apply writes them into %1, keeping the previous content of each beside it with &quot;~&quot; after its name; Cancel writes nothing.</source>
        <translation>Ces modifications font afficher à la page les couleurs de la fenêtre. Appliquer les écrit dans %1 en gardant le contenu précédent de chacun à côté, avec «&#xa0;~&#xa0;» après son nom&#xa0;; Annuler n’écrit rien.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Pour</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>What else</source>
        <translation>Autres effets</translation>
    </message>
    <message>
        <source>(added)</source>
        <translation>(ajouté)</translation>
    </message>
    <message>
        <source>nothing else</source>
        <translation>rien d’autre</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>%1 (dark scheme)</source>
        <translation>%1 (thème sombre)</translation>
    </message>
</context>
<context>
    <name>tintory::FrmContrast</name>
    <message>
        <source>Contrast Check</source>
        <translation>Vérification du contraste</translation>
    </message>
    <message>
        <source>&amp;View as:</source>
        <translation>&amp;Voir comme&#xa0;:</translation>
    </message>
    <message>
        <source>View as</source>
        <translation>Voir comme</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>APCA Lc</source>
        <translation>APCA Lc</translation>
    </message>
    <message>
        <source>Fix &amp;%1</source>
        <translation>Corriger &amp;%1</translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation>&amp;Tout corriger</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Text and links on the background need 4.5:1 (AA) or 7:1 (AAA); a link told from the text by color alone needs 3:1 against it.</source>
        <translation>Le texte et les liens sur l’arrière-plan demandent 4.5:1 (AA) ou 7:1 (AAA)&#xa0;; un lien qui ne se distingue du texte que par sa couleur demande 3:1 face à celui-ci.</translation>
    </message>
    <message>
        <source>APCA Lc is the contrast of text on the background by the draft method of WCAG 3, negative for light text on a dark background, with the use it allows. The verdicts are those of WCAG 2.2.</source>
        <translation>APCA Lc est le contraste du texte sur l’arrière-plan selon la méthode provisoire des WCAG 3, négatif pour un texte clair sur fond sombre, avec l’usage qu’il permet. Les verdicts sont ceux des WCAG 2.2.</translation>
    </message>
    <message>
        <source>While the pointer is on a link, a browser shows it pressed in the Hover color, so the Hover color hides the Active Link color.</source>
        <translation>Tant que le pointeur est sur un lien, le navigateur l’affiche enfoncé dans la couleur de survol&#xa0;: la couleur de survol masque donc celle des liens actifs.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Fix %1</source>
        <translation>Corriger %1</translation>
    </message>
    <message>
        <source>%1 is now %2.</source>
        <translation>%1 vaut maintenant %2.</translation>
    </message>
    <message>
        <source>No lightness of it passes %1 for %2 as well.</source>
        <translation>Aucune luminosité de cette couleur ne satisfait aussi %1 pour %2.</translation>
    </message>
    <message>
        <source>%1 still fails: no lightness of %2 passes it together with %3.</source>
        <translation>%1 reste non conforme&#xa0;: aucune luminosité de %2 ne le satisfait en même temps que %3.</translation>
    </message>
    <message>
        <source>%1 still fail: no lightness of %2 passes them together with %3.</source>
        <translation>%1 restent non conformes&#xa0;: aucune luminosité de %2 ne les satisfait en même temps que %3.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source> </source>
        <comment>between the sentences of a fix</comment>
        <translation> </translation>
    </message>
    <message>
        <source>Fix</source>
        <comment>a Fix button of the dark scheme&apos;s column</comment>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Fix All &amp;Dark</source>
        <translation>Tout corriger en &amp;sombre</translation>
    </message>
    <message>
        <source>Dark sample</source>
        <translation>Exemple du thème sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark (follows Light)</source>
        <translation>Sombre (suit le clair)</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Fix %1 in the dark scheme</source>
        <translation>Corriger %1 dans le thème sombre</translation>
    </message>
    <message>
        <source>In the dark scheme: %1</source>
        <translation>Dans le thème sombre&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is now %2 in the dark scheme.</source>
        <translation>%1 vaut maintenant %2 dans le thème sombre.</translation>
    </message>
</context>
<context>
    <name>tintory::FrmMain</name>
    <message>
        <source>%1 is see-through: a page color must be opaque</source>
        <translation>%1 est transparente&#xa0;: une couleur de page doit être opaque</translation>
    </message>
    <message>
        <source>%1 takes the color of the text: a page color must be a color of its own</source>
        <translation>%1 reprend la couleur du texte&#xa0;: une couleur de page doit être une couleur propre</translation>
    </message>
    <message>
        <source>%1 takes its color from elsewhere in the page: a page color must be a color of its own</source>
        <translation>%1 tire sa couleur d’ailleurs dans la page&#xa0;: une couleur de page doit être une couleur propre</translation>
    </message>
    <message>
        <source>The clipboard holds no color.</source>
        <translation>Le presse-papiers ne contient aucune couleur.</translation>
    </message>
    <message>
        <source>No color can be picked from the screen here.</source>
        <translation>Impossible de prélever une couleur à l’écran ici.</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s color picker...</source>
        <translation>Recherche du sélecteur de couleur du bureau...</translation>
    </message>
    <message>
        <source>Click a color anywhere on the screen, or press Esc to cancel.</source>
        <translation>Cliquez sur une couleur n’importe où à l’écran, ou appuyez sur Échap pour annuler.</translation>
    </message>
    <message>
        <source>Picked %1 from the screen.</source>
        <translation>%1 prélevée à l’écran.</translation>
    </message>
    <message>
        <source>Pick Color from Screen was cancelled: nothing changed.</source>
        <translation>Prélèvement à l’écran annulé&#xa0;: rien n’a changé.</translation>
    </message>
    <message>
        <source>The color could not be picked from the screen: %1.</source>
        <translation>La couleur n’a pas pu être prélevée à l’écran&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No Recent Pages</source>
        <translation>Aucune page récente</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has left the Open Recent list.</source>
        <translation>%1 n’existe plus&#xa0;; il a été retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>Export the palette as...</source>
        <translation>Exporter la palette sous...</translation>
    </message>
    <message>
        <source>The palette could not be exported to %1.

%2</source>
        <translation>La palette n’a pas pu être exportée vers %1.

%2</translation>
    </message>
    <message>
        <source>Its name must end in .gpl, .soc, .tokens.json or .css, which says the format.</source>
        <translation>Son nom doit se terminer par .gpl, .soc, .tokens.json ou .css, qui indique le format.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>No backup of the old file could be kept: %1</source>
        <translation>Aucune sauvegarde de l’ancien fichier n’a pu être gardée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exported the palette to %1.</source>
        <translation>Palette exportée vers %1.</translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation>Le navigateur web n’a pas pu être lancé sur %1.</translation>
    </message>
    <message>
        <source>%1 - Dark Scheme</source>
        <translation>%1 - Thème sombre</translation>
    </message>
    <message>
        <source>Editing the dark scheme</source>
        <translation>Modification du thème sombre</translation>
    </message>
    <message>
        <source>Editing the light scheme</source>
        <translation>Modification du thème clair</translation>
    </message>
    <message>
        <source>Dark scheme derived: every pair keeps its contrast.</source>
        <translation>Thème sombre dérivé&#xa0;: chaque paire garde son contraste.</translation>
    </message>
    <message>
        <source>Dark scheme derived: %1 of %2 pairs lose contrast.</source>
        <translation>Thème sombre dérivé&#xa0;: %1 paires sur %2 perdent du contraste.</translation>
    </message>
</context>
<context>
    <name>tintory::FrmSplash</name>
    <message>
        <source>For Win95/98/NT</source>
        <translation>Pour Win95/98/NT</translation>
    </message>
</context>
<context>
    <name>tintory::PageCommands</name>
    <message>
        <source>Save the file as...</source>
        <translation>Enregistrer le fichier sous...</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>HTML Document (*.htm)</source>
        <translation>Document HTML (*.htm)</translation>
    </message>
    <message>
        <source>Open a page</source>
        <translation>Ouvrir une page</translation>
    </message>
    <message>
        <source>HTML Files (*.htm;*.html)</source>
        <translation>Fichiers HTML (*.htm;*.html)</translation>
    </message>
    <message>
        <source>Style Sheets (*.css)</source>
        <translation>Feuilles de style (*.css)</translation>
    </message>
    <message>
        <source>Opened %1: </source>
        <translation>%1 ouvert&#xa0;: </translation>
    </message>
    <message>
        <source>all 6 colors from the page</source>
        <translation>les 6 couleurs viennent de la page</translation>
    </message>
    <message>
        <source>the browser&apos;s defaults for all 6 colors</source>
        <translation>valeurs par défaut du navigateur pour les 6 couleurs</translation>
    </message>
    <message>
        <source>1 color from the page; the browser&apos;s defaults for %1</source>
        <translation>1 couleur de la page&#xa0;; valeurs par défaut du navigateur pour %1</translation>
    </message>
    <message>
        <source>%1 colors from the page; the browser&apos;s defaults for %2</source>
        <translation>%1 couleurs de la page&#xa0;; valeurs par défaut du navigateur pour %2</translation>
    </message>
    <message>
        <source>; hover style</source>
        <translation>&#xa0;; style de survol</translation>
    </message>
    <message>
        <source>; read %1</source>
        <translation>&#xa0;; lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; not read: %1</source>
        <translation>&#xa0;; non lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the end of the Open status line</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>The page %1 could not be opened.

%2</source>
        <translation>La page %1 n’a pas pu être ouverte.

%2</translation>
    </message>
    <message>
        <source>The page could not be saved as %1.

%2</source>
        <translation>La page n’a pas pu être enregistrée sous %1.

%2</translation>
    </message>
    <message>
        <source>The preview page could not be written to %1.

%2</source>
        <translation>La page d’aperçu n’a pas pu être écrite dans %1.

%2</translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation>Le navigateur web n’a pas pu être lancé sur %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>The colors could not be applied to %1.

%2</source>
        <translation>Les couleurs n’ont pas pu être appliquées à %1.

%2</translation>
    </message>
    <message>
        <source>%1 shows the window&apos;s colors already.</source>
        <translation>%1 affiche déjà les couleurs de la fenêtre.</translation>
    </message>
    <message>
        <source>%1 could not be read again, so nothing was written.

%2</source>
        <translation>%1 n’a pas pu être relu&#xa0;; rien n’a été écrit.

%2</translation>
    </message>
    <message>
        <source>%1 was changed since the page was opened, so nothing was written.

Open the page again to apply the colors to it as it is now.</source>
        <translation>%1 a été modifié depuis l’ouverture de la page&#xa0;; rien n’a été écrit.

Ouvrez de nouveau la page pour lui appliquer les couleurs telle qu’elle est maintenant.</translation>
    </message>
    <message>
        <source>The colors could not be applied: %1 could not be written.

%2</source>
        <translation>Les couleurs n’ont pas pu être appliquées&#xa0;: %1 n’a pas pu être écrit.

%2</translation>
    </message>
    <message>
        <source>

The files written before it were put back as they were.</source>
        <translation>

Les fichiers écrits avant lui ont été remis dans leur état précédent.</translation>
    </message>
    <message>
        <source>

These files could not be put back; their previous content is in the backup beside each: %1</source>
        <translation>

Ces fichiers n’ont pas pu être remis en état&#xa0;; leur contenu précédent est dans la sauvegarde à côté de chacun&#xa0;: %1</translation>
    </message>
    <message>
        <source>Applied the window&apos;s colors to %1: %2 in %3; the previous content of each file is beside it, with &quot;~&quot; after its name.</source>
        <translation>Couleurs de la fenêtre appliquées à %1&#xa0;: %2 dans %3&#xa0;; le contenu précédent de chaque fichier est à côté, avec «&#xa0;~&#xa0;» après son nom.</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 modification</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 modifications</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>The opened page could not be previewed with the window&apos;s colors.

%1</source>
        <translation>L’aperçu de la page ouverte avec les couleurs de la fenêtre a échoué.

%1</translation>
    </message>
    <message>
        <source>The copy of the opened page could not be written to %1.

%2</source>
        <translation>La copie de la page ouverte n’a pas pu être écrite dans %1.

%2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled; nothing was changed.</source>
        <translation>La lecture de %1 a été annulée ; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>; a dark scheme of its own</source>
        <translation>&#xa0;; son propre jeu de couleurs sombre</translation>
    </message>
    <message>
        <source>var() nested or grown too deep</source>
        <translation>var() trop imbriqué ou trop long</translation>
    </message>
    <message>
        <source>rules nested over 32 levels</source>
        <translation>règles imbriquées sur plus de 32 niveaux</translation>
    </message>
    <message>
        <source>:has() over too many elements</source>
        <translation>:has() sur trop d’éléments</translation>
    </message>
    <message>
        <source>; gave up on %1</source>
        <translation>&#xa0;; abandonné&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tintory::ScreenPicker</name>
    <message>
        <source>the desktop&apos;s color picker gave an answer it should not</source>
        <translation>le sélecteur de couleur du bureau a donné une réponse inattendue</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker answered with no color</source>
        <translation>le sélecteur de couleur du bureau a répondu sans couleur</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker ended the pick</source>
        <translation>le sélecteur de couleur du bureau a mis fin au prélèvement</translation>
    </message>
    <message>
        <source>this desktop offers no color picker</source>
        <translation>ce bureau n’offre pas de sélecteur de couleur</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker did not answer</source>
        <translation>le sélecteur de couleur du bureau n’a pas répondu</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker refused: %1</source>
        <translation>le sélecteur de couleur du bureau a refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the screen could not be read</source>
        <translation>l’écran n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Off: this desktop lets no program read colors from the screen.</source>
        <translation>Désactivé&#xa0;: ce bureau ne laisse aucun programme lire les couleurs de l’écran.</translation>
    </message>
</context>
<context>
    <name>tintory::SettingsStore</name>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>%1 is not a settings file.</source>
        <translation>%1 n’est pas un fichier de paramètres.</translation>
    </message>
</context>
<context>
    <name>tintory::StatusBar</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>tintory::StyleFrame</name>
    <message>
        <source>Cascading Style Sheet:</source>
        <translation>Feuille de style (CSS)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tintory::UserFile</name>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n’a été indiqué.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it was.</source>
        <translation>%1 n’est pas un fichier ordinaire&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 may not be written.</source>
        <translation>%1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The backup %1 could not be made, so %2 was not written.</source>
        <translation>La sauvegarde %1 n’a pas pu être faite, donc %2 n’a pas été écrit.</translation>
    </message>
    <message>
        <source>a folder</source>
        <comment>what a file is</comment>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a device</source>
        <comment>what a file is</comment>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <comment>what a file is</comment>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <comment>what a file is</comment>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>what a file is</comment>
        <translation>autre chose qu’un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <comment>what a file is</comment>
        <translation>%1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is %2; it was left as it was.</source>
        <translation>%1 est %2&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 leads to %2, which is %3; it was left as it was.</source>
        <translation>%1 mène à %2, qui est %3&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 could not be examined: %2.</source>
        <translation>%1 n’a pas pu être examiné&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 leads through too many symbolic links.</source>
        <translation>%1 passe par trop de liens symboliques.</translation>
    </message>
    <message>
        <source>The symbolic link %1 could not be read.</source>
        <translation>Le lien symbolique %1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The backup %1 is %2, so %3 was not written.</source>
        <translation>La sauvegarde %1 est %2, donc %3 n’a pas été écrit.</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <comment>what a file is</comment>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>The backup %1 could not be made (%2), so %3 was not written.</source>
        <translation>La sauvegarde %1 n’a pas pu être faite (%2), donc %3 n’a pas été écrit.</translation>
    </message>
    <message>
        <source>%1 was removed while it was written; it was not written.</source>
        <translation>%1 a été supprimé pendant l’écriture&#xa0;; il n’a pas été écrit.</translation>
    </message>
</context>
</TS>
